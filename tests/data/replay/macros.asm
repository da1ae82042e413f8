; Macros whose parameters are substituted, keywords built with "\", nested calls, macro
; calls inside loops, block comments and expressions that span lines.
        ORG     $2000
load    MACRO(reg, operand)
        \"LD" + reg operand
        TFR     reg,B
        MEND
twice   MACRO(xv)
        DB      xv, xv
        MEND
outer   MACRO(yv)
        twice(yv + 1)
        load(A, #yv)
        MEND
pick    MACRO(reg, val)
        IF reg = "X"
        LDX     #val
        ELSE
        LDY     #val
        ENDIF
        MEND
        load(A, (1+2)*2)
        load(B, #$20)
        outer(4)
        outer(ahead & 255)
        pick(X, 5)
        pick(Y, ahead)
        LOOP    2
        outer(7)
        pick(X, 9)
        LEND
/* a block comment
   /* nested */ with "quoted" text
*/
sum     =       (1 +
                 2 +
                 3)
        DB      sum, (sum *
                      2)
        FOR     i = 1 TO 3
        twice(i * sum)
        NEXT
        SWITCH  sum
        CASE    6
        DB      "six"
        ENDCASE
        DEFAULT
        DB      "other"
        ENDCASE
        ENDSWITCH
ahead   RTS
