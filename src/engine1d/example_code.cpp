#include "engine1d/veltrum.h"

#include "core/atomic_file.h"
#include "core/c_locale.h"

#include <cinttypes>
#include <cstdio>

namespace
{
// Runs of neighbours that the record's own equality calls identical: a loop
// for two or more, a single call otherwise.
template <typename Record, typename WriteCall>
bool write_runs(std::FILE* f, const std::vector<Record>& items, WriteCall write_call)
{
    bool ok = true;
    for (std::size_t i = 0; i < items.size();)
    {
        std::size_t end = i + 1;
        while (end < items.size() && !items[end].differs(items[i]))
            end++;
        if (end - i >= 2)
        {
            ok = ok &&
                 std::fprintf(f, "  for (int i = 0; i < %d; i++, k++)\n", static_cast<int>(end - i)) >= 0;
            ok = ok && write_call(items[i], "    ");
        }
        else
            ok = ok && write_call(items[i], "  ") && std::fprintf(f, "  k++;\n") >= 0;
        i = end;
    }
    return ok;
}
} // namespace

bool TVeltrum::write_example_code(const std::string& path, int save_input, int save_parameters,
                                  int save_results) const
{
    return write_file_atomically(
        path,
        [&](std::FILE* f)
        {
            const c_locale_scope c_numbers;
            bool ok =
                std::fprintf(
                    f, "//DO NOT EDIT!!!\n//FormatVersion 2\n//ComponentVersion %s\n//SaveInputData %d\n",
                    ComponentVersion.c_str(), save_input) >= 0;
            if (save_input == 0)
                ok = ok && std::fprintf(f, "//SaveParameters %d\n", save_parameters) >= 0;
            else
            {
                ok = ok && std::fprintf(f,
                                        "void Example_(TVeltrum * Veltrum1)\n{\n//DEMAND PARTS\n"
                                        "  Veltrum1->set_NumberOfDemandPieces (%d);\n  int k = 0;\n",
                                        demand.count()) >= 0;
                ok = ok &&
                     write_runs(
                         f, demand.items,
                         [f](const t_demand_piece& p, const char* indent)
                         {
                             return std::fprintf(
                                        f, "%sVeltrum1->SetDemandPiece3(k, %d, %lf, %lf, %lf, %d, k);\n",
                                        indent, p.length, p.angle_1, p.angle_2, p.utility, p.group_key) >= 0;
                         });
                ok = ok &&
                     std::fprintf(
                         f, "//REPOSITORY PARTS\n  Veltrum1->set_NumberOfRepositoryPieces (%d);\n  k = 0;\n",
                         repository.count()) >= 0;
                ok = ok &&
                     write_runs(f, repository.items,
                                [f](const t_repository_piece& r, const char* indent)
                                {
                                    return std::fprintf(
                                               f, "%sVeltrum1->SetRepositoryPiece2(k, %d, %lf, %d, k);\n",
                                               indent, r.length, r.cost, r.group_key) >= 0;
                                });
                ok = ok && std::fprintf(f, "//SaveParameters %d\n//PARAMETERS\n", save_parameters) >= 0;
                ok =
                    ok && std::fprintf(
                              f,
                              "  Veltrum1->set_OptimizationLevel(%d);\n  Veltrum1->set_Width(%d);\n"
                              "  Veltrum1->set_BladeWidth(%d);\n  Veltrum1->set_RandomSeed(%d);\n"
                              "  Veltrum1->set_MaxPiecesPerBar(%d);\n  Veltrum1->set_OptimizationType(%d);\n",
                              OptimizationLevel, Width, BladeWidth, RandomSeed, MaxPiecesPerBar,
                              OptimizationType) >= 0;
                ok = ok &&
                     std::fprintf(
                         f,
                         "  Veltrum1->set_OxRotationAllowed(%d);\n  Veltrum1->set_OyRotationAllowed(%d);\n"
                         "  Veltrum1->set_OzRotationAllowed(%d);\n  Veltrum1->set_SpaceBetweenCuts(%lf);\n"
                         "  Veltrum1->set_CutNotMatchedAngles(%d);\n  Veltrum1->set_MaxGarbageWaste(%d);\n"
                         "  Veltrum1->set_MinReusedWaste(%d);\n",
                         OxRotationAllowed, OyRotationAllowed, OzRotationAllowed, SpaceBetweenCuts,
                         CutNotMatchedAngles, MaxGarbageWaste, MinReusedWaste) >= 0;
            }
            ok = ok && std::fprintf(f, "}\n//SaveResults %d\n", save_results) >= 0;
            if (save_results != 0)
            {
                ok = ok && std::fprintf(f, "//RESULTS\n//NumberOfBars %d\n",
                                        static_cast<int>(solution.bars.size())) >= 0;
                int c = 0;
                for (const t_utilized_bar& bar : solution.bars)
                {
                    const t_repository_piece* r = repository_at(bar.stock_index);
                    const int64_t user = r != nullptr ? r->user_data : -1;
                    ok = ok && std::fprintf(f, "//BarIndex %d %d %" PRId64 "\n//NumberOfPieces %d\n", c++,
                                            bar.stock_index, user, bar.num_utilized) >= 0;
                    for (const t_bar_piece_slot& s : bar.pieces)
                        ok = ok && std::fprintf(f, "//%d %d %d %d\n", s.demand_index, s.rotated_ox,
                                                s.rotated_oy, s.rotated_oz) >= 0;
                }
            }
            return ok;
        });
}
