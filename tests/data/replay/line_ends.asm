; Items followed by blanks, lines of blanks only, data lists of every kind and lone numbers
; that an operator continues: the ways a line can end, and the lists planted together.
put     MACRO(value, count)   
        LDA     #value    
        LDB     #count	
        MEND   
        ORG     $1000   
start:    
        put(1, 2)     
        put( 3 ,  4 )
   
	
        LDA     #1+2     
        LDX     3*4,Y	
        LDA     start+1   
        CMPA    #'A'   ; a quoted number
        DB      12, $34, "text"   
        DB      ""
        DW      "ab", 1
        DL      "c"
        DBX     $5A, "key", 1, 2
        FCC     'single'   
        DS      3
        BNE     start   
        RTS   
