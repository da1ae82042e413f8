; The same lines read under changing settings: the radix, quotes as numbers or text, string
; escapes and leading-zero warnings. Items recorded under one setting must be read again
; under another.
        ORG     $1000
qoWarnLeadingZero = 1
octal   MACRO(v)
        DB      010, 017, v
        MEND
        octal(011)
        SETRADIX 16
        octal(011)
        SETRADIX 10
        octal(011)
        SETRADIX 0
        octal(011)
both    MACRO(text)
        FCC     text
        DB      text
        MEND
        both('AB')
        both("CD")
        LOOP    3
        DB      '\n', "a\tb"
qoSupportStringEscapes = 1 - qoSupportStringEscapes
        LEND
qoSupportStringEscapes = 0
        FCC     'q\x41'
qoSupportStringEscapes = 1
        FCC     'q\x41'
count   = 0
        REPEAT
        DB      0100 + count, %0101, $1F, 0xC
count   = count + 1
        SETRADIX 8 + count * 2
        UNTIL   count >= 3
        SETRADIX 0
tail    DW      tail, 1.5 > 1, 077
