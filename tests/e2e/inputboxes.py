"""The input dialogs' edit boxes that the real-window tests type into, each at its place
(x, y, width, height) in the dialog's client area, the place of the dialog's design; on the
trigonometric tab with the name the program gives it too, as (name, place)."""

# The algebraic dialog: A·x^a + B·x^b + C·x^c + D.
ALGEBRAIC_A = (24, 72, 40, 21)
ALGEBRAIC_A_EXPONENT = (81, 56, 22, 21)
ALGEBRAIC_B = (107, 72, 40, 21)
ALGEBRAIC_B_EXPONENT = (165, 56, 22, 21)
ALGEBRAIC_D = (273, 72, 40, 21)

# The trigonometric dialog: term 1's coefficient, its argument's, and the free coefficient.
TRIG_TERM_1 = ("Коэффициент члена 1", (16, 72, 34, 21))
TRIG_ARGUMENT_1 = ("Коэффициент аргумента члена 1", (117, 72, 34, 21))
TRIG_FREE = ("Свободный коэффициент", (400, 72, 34, 21))
