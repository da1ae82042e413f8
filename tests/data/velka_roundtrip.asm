; The program of the disassembler's round trip: code of many instruction kinds (both
; processors' addressing modes, branches both ways, routine ends) and data of every kind
; Velka writes. velka_roundtrip.def turns its image back into source.
        QUORSETCPU "6309"
SCREEN  EQU     $0400
PORT    EQU     $FF20
        ORG     $1000
start:  LDS     #$8000
        LDX     #table
        LDY     #message
        LDU     SCREEN
        LDA     #$12
        LDB     $34
        LDD     PORT
        STA     ,X
        STB     ,X+
        STD     ,X++
        LDA     ,-X
        LDA     ,--Y
        LDA     5,U
        LDA     -16,S
        LDA     100,X
        LDA     -300,Y
        LDA     B,X
        LDA     A,Y
        LDA     D,U
        LDA     [,X]
        LDA     [,Y++]
        LDA     [10,X]
        LDA     [1000,X]
        LDA     [D,Y]
        LDA     [$2000]
        LEAX    message,PCR
        LEAY    [table,PCR]
        PSHS    D,X,Y,U,PC
        PULS    CC,A,B,DP,X,Y,U,PC
        PSHU    A,B,S
        PULU    X,Y
        TFR     A,B
        EXG     X,Y
        ORCC    #$50
        ANDCC   #$AF
        CMPX    #$1234
        CMPY    $2000
        CMPU    ,S
        CMPS    #$4000
        ADDD    #1
        SUBD    $10
        MUL
        SEX
        ABX
        DAA
        NOP
        CLRA
        COMB
        NEG     $20
        INC     ,X
        DEC     $3000
        TST     5,X
        JSR     sub
        BSR     sub
        LBSR    sub
back:   DECB
        BNE     back
        LBEQ    forward
        BCS     back
        BHI     forward
        BRN     back
        LBRN    forward
        SWI
        SWI2
        SWI3
        CWAI    #$EF
        SYNC
forward: JMP    start
sub:    LDW     #$1234
        LDE     #$7F
        LDF     $40
        LDQ     $2000
        STQ     ,X
        ADDR    A,B
        TFM     X+,Y+
        TFM     U-,S-
        SEXW
        PSHSW
        MULD    #$0010
        DIVD    #3
        OIM     #$12,$34
        AIM     #$F0,5,X
        EIM     #1,$1234
        TIM     #$80,$56
        BAND    A,3,2,$40
        LDBT    CC,1,7,$41
        LDA     ,W
        LDA     [,W]
        LDA     300,W
        LDA     ,W++
        LDA     [,--W]
        LDA     E,X
        LDA     F,Y
        LDA     W,U
        LDY     [3,W]
        JMP     [vectors]
        RTI
handler: RTS
message: FCC    "Hello, world!"
        DB      13, 10, 0, "Quote", $22, "here", 255
table:  DW      start, sub, handler, back
vectors: DW     forward, $FFFF
        DS      16, $AA
        DS      5
sprite: DG      ..XXXX..
        DG      .X....X.
        DG      X.X..X.X
        DB      1, 2, 3, 4, 5, 6, 7, 8, 9, 10
        DW      $BEEF
