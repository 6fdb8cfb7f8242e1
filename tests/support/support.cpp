// Placeholder translation unit so the support library exists before its checkers.
namespace quil_test_support_anchor
{
int anchor = 0;
}
