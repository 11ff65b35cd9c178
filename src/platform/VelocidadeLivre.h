#pragma once
// Line speeds termios has no constant for. The reader's settings offer
// 7200, 14400 and 128000 baud, which the kernel sets only through its
// termios2 interface: the speed flag BOTHER with the rate itself in
// c_ispeed and c_ospeed. This file is apart because the kernel's termios2
// header and the C library's <termios.h> cannot be included together.

// True for the rates set through termios2.
bool FuncVelocidadeLivre(int baud);
// Sets input and output to baud on an open terminal whose other settings
// are already made. The driver may round the rate to what its clock can
// divide: a result more than 2% away (the most a receiver can take) counts
// as a failure, as does a driver that refuses the request.
bool FuncDefinirVelocidadeLivre(int fd, int baud);
// The terminal's output speed in baud as the kernel holds it, whatever way
// it was set; 0 when it cannot be read.
int FuncVelocidadeTerminal(int fd);
