/*
 * Runs the vorn command-line tool on standard output, error and input, and hands its exit code to
 * the shell.
 */
#include "VornCommandLine.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vorn"));
    QTextStream out(stdout);
    QTextStream err(stderr);
    QFile in;
    in.open(stdin, QIODevice::ReadOnly);
    VornTool::VornCommandLine tool(out, err, in);
    // mid(1) drops the program name, as run expects.
    return tool.run(app.arguments().mid(1));
}
