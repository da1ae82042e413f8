; Writes a greeting on the console, then waits in a loop.
        ORG   $1000
START   LDX   #TEXT
NEXTCH  LDA   ,X+
        BEQ   IDLE
        QUORCHAROUT
        BRA   NEXTCH
IDLE    BRA   IDLE
TEXT    FCC   "Hello, 6809"
        FCB   13, 0
        END   START
