// The program's start: the command line, the widget application and the message loop of the
// given application object. main() and the start-up benchmark share it.
#pragma once

class CPrismelApp;

// Returns the program's exit status.
int PrismelMain(int argc, char* argv[], CPrismelApp& app);
