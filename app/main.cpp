// The program's entry point and its one application object, which lives here so that tests can
// make application objects of their own.
#include "app/PrismelApp.h"
#include "app/ProgramMain.h"

CPrismelApp theApp;

int main(int argc, char* argv[]) { return PrismelMain(argc, argv, theApp); }
