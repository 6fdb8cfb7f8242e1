#pragma once
// The bar engine as one object with a property-style interface: the caller sizes
// and fills the demand and the repository, sets the parameters and reads the
// cut bars through getters inside the solution callback. Setters clamp their
// input and most act only while no run is active; bad indices leave everything
// untouched.

#include "core/random_generator.h"
#include "engine1d/bar_filler.h"
#include "engine1d/bar_records.h"
#include "engine1d/linear_solution.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <ctime>
#include <string>
#include <utility>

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

// A byte that Stop may raise from another thread while the run polls it.
class t_shared_flag
{
  public:
    t_shared_flag(uint8_t v = 0) : value_(v) {}
    t_shared_flag(const t_shared_flag& other) : value_(other.value_.load()) {}
    t_shared_flag& operator=(const t_shared_flag& other)
    {
        value_.store(other.value_.load());
        return *this;
    }
    t_shared_flag& operator=(uint8_t v)
    {
        value_.store(v);
        return *this;
    }
    operator uint8_t() const { return value_.load(); }

  private:
    std::atomic<uint8_t> value_;
};

// What a filler-based strategy hands the filler's callbacks: where the filling
// goes and which demand position each loaded piece came from.
struct t_filler_record
{
    t_linear_solution* solution = nullptr;
    const t_demand_piece_list* demand = nullptr;
    const t_repository_piece_list* stock = nullptr;
    std::vector<int32_t> positions;
    int32_t stock_position = 0;
    // The solution's bar count when the run was configured.
    int32_t base = 0;
};

class TVeltrum;
void filler_progress_rounds(void* component, void* record);
void filler_progress_forward(void* component, void* record);
void filler_stop_at_once(void* component, void* record);
void commit_repeated_bars(void* component, void* record);
void commit_repeated_bars_summing(void* component, void* record);
void record_bar_evaluation(void* component, void* record);
void commit_chosen_bar(void* component, void* record);
void commit_current_bar(void* component, void* record);

// First fit with pieces taken in `piece_order` and bars opened in `bar_order`
// (positions in d and r); a bar's number is its place in that order.
void fill_first_fit_ordered(t_linear_solution& solution, const t_demand_piece_list& d,
                            const std::vector<int32_t>& piece_order, const t_repository_piece_list& r,
                            const std::vector<int32_t>& bar_order, int32_t piece_limit, int32_t blade_width);
// Adds the exponents of n's factorisation over `primes` (which must hold every
// prime factor of n) to `exponents`.
void add_prime_factors(int32_t n, std::vector<int32_t>& exponents, const std::vector<int32_t>& primes);
// count swaps of two positions, each drawn modulo size, recorded in pairs;
// undo_swaps takes them back in reverse order.
void random_swaps(int32_t* array, int32_t size, int32_t count,
                  std::vector<std::pair<int32_t, int32_t>>& pairs, t_random_generator& random);
void undo_swaps(int32_t* array, int32_t count, const std::vector<std::pair<int32_t, int32_t>>& pairs);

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

    // The run: every group of stock through the strategies, the mitre retry, or
    // the search for the best single bar length; ends with on_solution.
    void Optimize();

    // The strategy driver and what it calls. A raised `idle` during a run is a
    // stop request; the strategies end at their next poll.
    void prepare_group_lists(const t_repository_piece_list& source, t_repository_piece_list& a,
                             t_repository_piece_list& b, t_repository_piece_list& k,
                             t_repository_piece_list& u, t_demand_piece_list& d);
    void run_strategies(t_linear_solution& best, const t_demand_piece_list& d,
                        const t_repository_piece_list& a, const t_repository_piece_list& b,
                        const t_repository_piece_list& k, const t_repository_piece_list& u);
    // Pieces the waste window left uncut go, without the window, onto the
    // bars the best solution left unused; their bars join the best solution.
    void place_what_the_window_left(t_linear_solution& best, const t_demand_piece_list& d,
                                    const t_repository_piece_list& a, const t_repository_piece_list& b,
                                    const t_repository_piece_list& k, const t_repository_piece_list& u);
    void add_statistics(int slot, const t_linear_solution& solution, std::clock_t start);
    void run_pattern_program(t_linear_solution& candidate, const t_demand_piece_list& d,
                             const t_repository_piece_list& a);
    void run_pattern_program_seeded(t_linear_solution& candidate, t_utilized_bar_list& pool,
                                    const t_demand_piece_list& d, const t_repository_piece_list& a);
    void order_square_pieces(t_linear_solution& solution, const t_demand_piece_list& list) const;
    void reevaluate_bars(t_linear_solution& solution, const t_demand_piece_list& list);
    bool stop_pending() const { return idle != 0; }
    // The filler laid out for evaluating one bar of the given length with the
    // component's rotation permissions, kerf, gap, profile width, piece limit
    // and tolerance.
    void set_filler_for_evaluation(int32_t bar_length);

    // Greedy strategies; each fills a cleared candidate.
    void fill_single_length(t_linear_solution& candidate, const t_repository_piece_list& r,
                            const t_demand_piece_list& d);
    void fill_single_length_once(t_linear_solution& candidate, const t_repository_piece_list& r,
                                 const t_demand_piece_list& d);
    void fill_bar_by_bar(t_linear_solution& candidate, const t_demand_piece_list& d,
                         const t_repository_piece_list& r, int32_t budget);
    void fill_bars_in_order(t_linear_solution& candidate, const t_demand_piece_list& d,
                            const t_repository_piece_list& r);
    void fill_best_fit_window(t_linear_solution& candidate, const t_demand_piece_list& d,
                              const t_repository_piece_list& r) const;
    void fill_first_fit_rebuilt(t_linear_solution& candidate, const t_demand_piece_list& d,
                                const t_repository_piece_list& r) const;

    // Searches: the exhaustive order search within `OptimizationLevel` x 1000
    // fillings, and the piece-order improvement of bars with two to five pieces.
    void run_order_search(t_linear_solution& candidate, const t_demand_piece_list& d,
                          const t_repository_piece_list& r);
    void search_bar_orders(t_linear_solution& best, int32_t depth, const t_repository_piece_list& r,
                           std::vector<uint8_t>& used, std::vector<int32_t>& order,
                           const t_demand_piece_list& d);
    void search_bar_filling(t_utilized_bar& bar, int32_t depth, const t_demand_piece_list& d,
                            std::vector<int32_t>& chosen, std::vector<uint8_t>& taken, double utility,
                            int32_t bar_length, int32_t consumed, int32_t last_cut);
    bool improve_piece_orders(t_linear_solution& solution);

    // Searches kept beside the driver though it calls none of them: two bars
    // moved onto one unused shorter stock bar, and first fit over every order
    // of pieces and bars when their number of distinct orders is small.
    bool merge_bar_pairs(t_linear_solution& solution, const t_repository_piece_list& r);
    void run_double_order_search(t_linear_solution& best, const t_demand_piece_list& d,
                                 const t_repository_piece_list& r);
    void enumerate_bar_orders(t_linear_solution& best, int32_t depth, const t_demand_piece_list& d,
                              const t_repository_piece_list& r, std::vector<uint8_t>& used,
                              std::vector<int32_t>& bar_order);
    void enumerate_piece_orders(t_linear_solution& best, int32_t depth, const t_demand_piece_list& d,
                                const t_repository_piece_list& r, std::vector<uint8_t>& used,
                                std::vector<int32_t>& piece_order, const std::vector<int32_t>& bar_order);

    // One filler run on a bar of length L and cost c over the unplaced pieces
    // of the record's demand: false when no piece is unplaced (the strategy
    // ends); fits says whether any unplaced piece was short enough.
    bool run_filler(t_filler_record& record, int32_t length, double cost, t_filler_callback progress,
                    t_filler_callback commit, bool run_when_none_fits, bool& fits);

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
    t_shared_flag stop_requested = 0;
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
    t_shared_flag idle = 1;
    int RandomSeed = 0;
    uint8_t candidate_valid = 0;
    int UserValue = 0;
    uint8_t UserFlag = 1;
    int search_nodes = 0;
    uint8_t equal_costs = 1;
    std::array<t_strategy_statistics, strategy_count> strategy_statistics{};
    int best_strategy = -1;
    // A total stock cost (the bars' length unless ranked by cost) that no plan
    // of the group can undercut, as the pattern program proved it; -1 while
    // none is proven. The driver clears it for each group.
    double pattern_lp_bound = -1;
    // A group's strategies end once its plan reaches a lower bound: no later
    // strategy can then give fewer bars. Cleared, every strategy runs.
    uint8_t stop_at_lower_bound = 1;
    // Whether the pattern program's pricing rounds go on from the last basis
    // (see generate_patterns); the driver tries the cold start second.
    uint8_t pattern_warm_start = 1;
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
