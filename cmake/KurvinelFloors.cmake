# The program's libraries, one per folder, from the bottom floor up: nothing
# includes a folder above its own. The program and the fuzz build both take
# them from here.
set(KURVINEL_FLOORS
    platform
    platform/widgets
    records
    field
    messages
    roots
    roots/certified
    roots/exact
    notation
    equationdialog/model
    equationdialog
    roots/forms
    settings
    algebra/model
    algebra/input
    algebra/forms
    trig/model
    trig/input
    trig/forms)
