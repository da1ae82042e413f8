; Counts A up; the source's own data breakpoint stops the run when A reaches LIMIT.
        ORG   $1000
START   LDA   #0
COUNT   INCA
        BRA   COUNT
LIMIT   EQU   6
        QUORDATABREAKPOINT 2, "a = LIMIT", COUNT
        END   START
