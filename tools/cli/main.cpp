#include "Cli.h"
#include "platform/NativePath.h"

#include <iostream>

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args = evidor::utf8Arguments(argc, argv);
    return evidor::runCli(std::vector<std::string>(args.begin() + (args.empty() ? 0 : 1), args.end()), std::cout,
                          std::cerr);
}
