* Included by portdemo.asm: its label is a Quor keyword too.
SIN     FCB   $55,%1010
