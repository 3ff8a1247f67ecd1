/*
 * Hands the arguments to KestrelMain and returns its exit status.
 */
#include "KestrelMain.h"

int main(int argc, char** argv)
{
    return KestrelMain(argc, argv);
}
