; hello.asm - a first Quor source: constants, expressions and messages.
; Assemble it with:   quor asm examples/hello.asm

greeting    =       "Hello from Quor-ish"   ; a variable may hold text
width       EQU     40                      ; constants take EQU
height      EQU     25
cells       EQU     width * height          ; expressions use the usual operators

            QUORPRINT greeting, "!"
            QUORPRINT "The screen holds ", cells, "characters ($", TOHEX(cells, 4), ")"
            ; Labels may be used before they are defined: a second pass settles them.
            QUORPRINT "Rows ", first_row, "to ", last_row
            QUORPRINT "Square root of two: ", SQRT(2)
            QUORPRINTROMAN 2026

first_row   EQU     0
last_row    EQU     height - 1
