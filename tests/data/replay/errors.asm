; Errors and warnings owed by items on every reading: an unterminated string, an octal number
; with a warning, an unknown number, syntax errors and an undefined label.
        ORG     $5000
qoWarnLeadingZero = 1
        DB      "open
        DB      019
        DB      12Z
        LDA     #nowhere
        LOOP    2
        DB      08, 'x
        LEND
        NOP     NOP
        . NOP
