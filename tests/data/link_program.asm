; A program for the target link's tests: code and a 300-byte table (with the frame's start
; and escape bytes in it) sent as two OUTPUT_TANDOR blocks.
        ORG     $2000
start:  LDX     #table
        LDA     #$A7
        STA     ,X
        RTS
code_end:
        ORG     $2100
table:
n = 0
        REPEAT
        DB      (n * 37 + 166) & $FF
n = n + 1
        UNTIL n = 300
table_end:
        OUTPUT_TANDOR start, code_end - start
        OUTPUT_TANDOR table, table_end - table
