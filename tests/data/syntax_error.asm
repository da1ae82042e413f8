ok EQU 1
bad EQU (1 +
