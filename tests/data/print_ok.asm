; Constants, a forward reference and print statements.
greeting = "Hello"
         QUORPRINT greeting, ", answer ", answer
answer   EQU 6 * 7
