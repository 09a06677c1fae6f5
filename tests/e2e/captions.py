"""The program's window names and captions that the real-window tests find
its windows and boxes by, as the program shows them."""

MAIN_WINDOW = "Kurvinel v3.2. Pro"
# The main window's buttons.
INPUT_BUTTON = "Задать уравнение"
SOLVE_BUTTON = "Решить уравнение"
ROOTS_BUTTON = "Корни уравнения"
TRIG_PAGE = "Тригонометрическое уравнение"
INPUT_DIALOG = "Ввод уравнения"
PRECISION_DIALOG = "Точность"
ROOTS_DIALOG = "Корни уравнения"
INPUT_HINT = "Рекомендуем дождаться разъяснений автора или появления справки по программе"
PRECISION_BOX = "Количество знаков после запятой"
ROOTS_CAPTION = "Корни заданного уравнения:"
# The start of the name of each line of the roots dialog: "Корень 1", "Корень 2", …
ROOT_LINE = "Корень "
# The main window's description while a solve runs; presses wait until it is done.
BUSY = "Идёт вычисление, подождите"
