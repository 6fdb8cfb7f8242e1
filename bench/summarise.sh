#!/usr/bin/env bash
# Summarises plan_bench output of the two-dimensional bin-packing classes per
# class and variant: instances, sheets used, area lower bound, best known,
# sheets over each, mean seconds per instance, invalid plans.
#   plan_bench .../2d | bench/summarise.sh
awk -F'\t' '
/^#/ || $1 == "file" { next }
{
    n = split($1, parts, "/"); variant = parts[n - 1]; base = parts[n]
    cls = substr(base, 1, 3)
    key = cls "\t" variant
    count[key]++; sheets[key] += $5; lb[key] += $6; bk[key] += $7; secs[key] += $9
    if ($10 != "yes") invalid[key]++
    keys[key] = 1
}
END {
    print "class\tvariant\tinstances\tsheets\tlower_bound\tbest_known\tover_lb\tover_best\tsec/inst\tinvalid"
    for (k in keys)
        printf "%s\t%d\t%d\t%d\t%d\t%d\t%d\t%.3f\t%d\n", k, count[k], sheets[k], lb[k], bk[k],
               sheets[k] - lb[k], sheets[k] - bk[k], secs[k] / count[k], invalid[k] | "sort"
}'
