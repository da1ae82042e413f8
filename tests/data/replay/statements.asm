; Statements whose bytes depend only on their own text are replayed in later passes. Here the
; settings around them differ between the first pass (where "ahead" still reads as 0) and
; the later ones, the sizes before them settle over several passes, and the segment they are
; in overflows once they have moved, so that every replay must notice what changed.
qoWarnFlow = 1
qoWarnStatementAfterOperand = 1
        ORG     $2000
        BRA     ahead
        BNE     ahead
        BEQ     mid
        IF      ahead == 0
        SETRADIX 16
qoSupportStringEscapes = 1
        DP      $20
        ENDIF
        LDA     #010
        CMPA    #15     ; a comment
        LDX     7,Y
        LDX     -300,Y
        LDX     [4,U]
        STA     ,X+
        STA     ,--S
        LDA     $2010
        LDA     <$2010
        LDD     >$10
        LEAX    4,PCR
        TFR     A,B
        PSHS    A,B,X
        LDA     #1 LDB #2
        RTS
        IF      ahead == 0
        RTS
        ELSE
        NOP
        ENDIF
        DB      1, 2
        DB      "a\tb", 1, 2
        DB      "plain", 0, "it""s"
        FCC     'ab'
        FCC     "cd"
        DB      'q', "r"
        DW      $1234, "xy", DB 7
        DBX     5, 1, 2, 3
        DS      3
        DB      4, DS 2:$FF
        DF      1, 2
        JMP     $3000
        NOP
        NOP
mid:    REPT    3
        LDA     #1
        DB      "loop", 0
        LEND
both    MACRO(v)
        LDA     #v
        DB      v, "m"
        MEND
        both(3)
        both(4)
        SETRADIX 10
qoSupportStringEscapes = 0
        DP      0
        SEGMENT small = $3000, 12
        SEGMENT small
        BNE     farther
        LDA     #1
        LDB     #2
        DB      1, 2, 3
        NOP
        NOP
        NOP
        NOP
rec     STRUCT
one     DS      2
        NOP
        SEND
        DB      0
        ORG     $4000
        DS      200
        DS      100
ahead   NOP
        DS      100
farther NOP
        LDA     #5
        CMPA    #1