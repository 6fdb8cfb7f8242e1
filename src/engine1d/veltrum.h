#pragma once
// The bar engine as one object with a property-style interface: the caller sizes
// and fills the demand and the repository, sets the parameters and reads the
// cut bars through getters inside the solution callback. Setters clamp their
// input and most act only while no run is active; bad indices leave everything
// untouched.

#include "engine1d/bar_filler.h"
#include "engine1d/bar_records.h"
#include "engine1d/linear_solution.h"

#include <array>
#include <cstdint>
#include <string>

struct t_strategy_statistics
{
    int32_t utilized_part_length = -1;
    int32_t utilized_stock_length = -1;
    double seconds = -1;
    double waste = -1;
    double cost = -1;
};

// A callback as {function, user data}.
struct t_veltrum_callback
{
    void (*function)(void* user_data) = nullptr;
    void* user_data = nullptr;
    void operator()() const
    {
        if (function != nullptr)
            function(user_data);
    }
};

class TVeltrum
{
  public:
    static const int strategy_count = 26;

    void init() { *this = TVeltrum(); }
    void destroy() { init(); }

    void set_NumberOfDemandPieces(int n);
    void set_NumberOfRepositoryPieces(int n);
    void set_BladeWidth(int v);
    void set_Width(int v);
    void set_MaxPiecesPerBar(int v);
    void set_MaxGarbageWaste(int v);
    void set_MinReusedWaste(int v);
    void set_RoundLimit(int v);
    void set_OptimizationLevel(int v);
    void set_OptimizationType(int v);
    void set_OxRotationAllowed(int v);
    void set_OyRotationAllowed(int v);
    void set_OzRotationAllowed(int v);
    void set_CutNotMatchedAngles(int v);
    void set_SpaceBetweenCuts(double v);
    void set_UserValue(int v);
    void set_UserFlag(uint8_t v);
    void set_RandomSeed(int v) { RandomSeed = v; }
    void SetBarLengthRange(int start, int end, int step);

    int get_BladeWidth() const { return BladeWidth; }
    int get_Width() const { return Width; }
    int get_MaxPiecesPerBar() const { return MaxPiecesPerBar; }
    int get_MaxGarbageWaste() const { return MaxGarbageWaste; }
    int get_MinReusedWaste() const { return MinReusedWaste; }
    int get_RoundLimit() const { return RoundLimit; }
    int get_OptimizationLevel() const { return OptimizationLevel; }
    int get_OptimizationType() const { return OptimizationType; }
    int get_OxRotationAllowed() const { return OxRotationAllowed; }
    int get_OyRotationAllowed() const { return OyRotationAllowed; }
    int get_OzRotationAllowed() const { return OzRotationAllowed; }
    int get_CutNotMatchedAngles() const { return CutNotMatchedAngles; }
    double get_SpaceBetweenCuts() const { return SpaceBetweenCuts; }
    int get_RandomSeed() const { return RandomSeed; }
    int get_UserValue() const { return UserValue; }
    uint8_t get_UserFlag() const { return UserFlag; }
    int get_NumberOfDemandPieces() const { return demand.count(); }
    int get_NumberOfRepositoryPieces() const { return repository.count(); }
    void GetBarLengthRange(int& start, int& end, int& step) const;
    const char* get_ComponentVersion() const { return ComponentVersion.c_str(); }

    void SetDemandPiece(int i, int length, double angle_1, double angle_2, int64_t user_data);
    void SetDemandPiece2(int i, int length, double angle_1, double angle_2, double utility,
                         int64_t user_data);
    void SetDemandPiece3(int i, int length, double angle_1, double angle_2, double utility, int group_key,
                         int64_t user_data);
    void GetDemandPiece(int i, int& length, double& angle_1, double& angle_2, int64_t& user_data) const;
    void GetDemandPiece2(int i, int& length, double& angle_1, double& angle_2, double& utility,
                         int64_t& user_data) const;
    void GetDemandPiece3(int i, int& length, double& angle_1, double& angle_2, double& utility,
                         int& group_key, int64_t& user_data) const;
    void SetRepositoryPiece(int j, int length, int64_t user_data);
    void SetRepositoryPiece2(int j, int length, double cost, int group_key, int64_t user_data);
    void GetRepositoryPiece(int j, int& length, int64_t& user_data) const;
    void GetRepositoryPiece2(int j, int& length, double& cost, int& group_key, int64_t& user_data) const;

    // The input as calls to this interface, the parameters and, inside
    // on_solution, the bars as comments. The file holds its old bytes or the
    // whole text; false when it could not be written.
    bool write_example_code(const std::string& path, int save_input, int save_parameters,
                            int save_results) const;

    void Stop()
    {
        idle = 1;
        stop_requested = 1;
    }

    int get_NumberOfBars() const { return idle ? static_cast<int>(solution.bars.size()) : 0; }
    int get_NumberOfPlacedPieces() const { return idle ? NumberOfPlacedPieces : 0; }
    double get_TotalWaste() const { return idle ? solution.waste : 0; }
    double get_TotalCost() const { return idle ? solution.cost : 0; }
    double get_TotalUtility() const { return idle ? solution.utility : 0; }

    void GetBar(int b, int& pieces, int& repository_index, int64_t& repository_user_data);
    void GetBarRepositoryPiece(int b, int& repository_index, int64_t& repository_user_data);
    void GetBarWaste(int b, double& waste, int& repository_index, int64_t& repository_user_data);
    void GetBarCost(int b, double& cost, int& repository_index, int64_t& repository_user_data);
    void GetBarUtility(int b, double& utility, int& repository_index, int64_t& repository_user_data);
    void GetBarPiece(int b, int k, int& repository_index, int& demand_index, uint8_t& rotated_ox,
                     uint8_t& rotated_oy, uint8_t& rotated_oz, int64_t& repository_user_data,
                     int64_t& demand_user_data);
    void GetBarPiecePosition(int b, int k, double& start, double& end);
    int GetBarNumber(int b);

    void GetDemandPiecePlacement(int i, int& bar_position, int64_t& user_data, int& repository_index,
                                 int64_t& repository_user_data) const;
    void GetRepositoryPiecePlacement(int j, int& bar_position, int64_t& user_data) const;

    int GetStrategyPartLength(int s) const;
    int GetStrategyStockLength(int s) const;
    double GetStrategyTime(int s) const;
    double GetStrategyWaste(int s) const;
    double GetStrategyCost(int s) const;

    // Fields, in the engine's order; the run (Optimize) and the strategies use them.
    int bar_cursor_index = -1;
    t_utilized_bar_list::iterator bar_cursor{};
    uint8_t stop_requested = 0;
    int OptimizationType = 0;
    std::string ComponentVersion = "3.9.6.1";
    int CutNotMatchedAngles = 0;
    int MaxPiecesPerBar = 0;
    t_linear_solution solution;
    int filler_piece_count = 0;
    t_demand_piece_list demand;
    t_repository_piece_list repository;
    t_bar_filler filler;
    int MaxGarbageWaste = 0;
    int MinReusedWaste = 0;
    int no_improvement_rounds = 0;
    int RoundLimit = 10;
    double SpaceBetweenCuts = 0;
    int Width = 0;
    int BladeWidth = 0;
    double tolerance = 1e-5;
    double filler_waste = 0;
    double filler_cost = 0;
    double filler_utility = 0;
    int NumberOfPlacedPieces = 0;
    uint8_t OxRotationAllowed = 1;
    uint8_t OyRotationAllowed = 1;
    uint8_t OzRotationAllowed = 1;
    int OptimizationLevel = 1;
    uint8_t idle = 1;
    int RandomSeed = 0;
    uint8_t candidate_valid = 0;
    int UserValue = 0;
    uint8_t UserFlag = 1;
    int search_nodes = 0;
    uint8_t equal_costs = 1;
    std::array<t_strategy_statistics, strategy_count> strategy_statistics{};
    int best_strategy = -1;
    std::vector<int32_t> repository_group_ends;
    std::vector<int32_t> demand_group_ends;
    int bar_length_range_start = 0;
    int bar_length_range_end = 0;
    int bar_length_range_step = 1;
    t_veltrum_callback on_bar_progress;
    t_veltrum_callback on_solution;
    t_veltrum_callback on_progress;
    t_veltrum_callback on_length_tried;

  private:
    // The bar at position b through the cursor; null when b is out of range.
    t_utilized_bar* bar_at(int b);
    t_demand_piece* demand_at(int i);
    t_repository_piece* repository_at(int j);
    const t_repository_piece* repository_at(int j) const
    {
        return const_cast<TVeltrum*>(this)->repository_at(j);
    }
    bool report_bar(int b, t_utilized_bar*& bar, int& repository_index, int64_t& repository_user_data);
};
