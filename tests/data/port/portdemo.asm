        NAM   PORTDEMO
        TTL   Every conversion the port makes
        OPT   l
        SPC   1
* A program written for a Motorola-style assembler, for the tests of quor port.
*/ a comment line that Quor would read as the end of a block comment
        ORG   $1000
START   LDA   #'A          load a letter
        CMPA  #'''         an apostrophe
        LDB   #010         ten, in decimal
        LDX   #@17
        LEAX  <TABLE,PCR
        LDA   >2,X
        LDA   [>TABLE,PCR]
        TST   COUNT NOP IF ZERO
        CLRA  CLEAR IT
        PAGE
LOOP.1  DECA
        BNE   LOOP.1
        JSR   INT
        BRA   DONE
SWI3    RMB   2
INT     RTS
DONE
        BRA   *
        LDA   SIN
TABLE   FCC   /HI THERE/
        FCS   /OK/
        FCN   /Z/
        FILL  $FF,4
        BSZ   2
TABLEN  EQU   *-TABLE
COUNT   FCB   'x,TABLEN
SIZE    SET   3
        FDB   *,SIZE*2
        INCLUDE portsub.asm
        END   START of the program
