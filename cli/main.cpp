#include "convertisseur.h"

#include <iostream>

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    std::vector<std::string_view> args(argv + 1, argv + argc);
    return odaline_conv::executer(args, std::cin, std::cout, std::cerr);
}
