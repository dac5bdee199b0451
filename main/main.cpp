// Mirong: a desktop editor for writing the Batak script in Unicode.

#include "platform/application.h"
#include "window/form1.h"

#ifndef MIRONG_APP_ID
#define MIRONG_APP_ID ""
#endif

int main(int argc, char* argv[])
{
    Application->Initialize(argc, argv, QStringLiteral(MIRONG_APP_ID));
    Application->CreateForm(Form1);
    return Application->Run();
}
