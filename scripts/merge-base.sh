#!/usr/bin/env bash
# Sourced by the checks of what changed: sets merge_base to the commit where
# this work left the main line (PLAPARAM_FORMAT_BASE, default origin/main,
# else main) and base_name to that line. Without a git clone, a main line or,
# in a shallow clone, the merge base, merge_base stays empty and base_note
# says why: there is nothing to compare.

merge_base=""
base_note=""
base_name=${PLAPARAM_FORMAT_BASE:-}
if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  base_note="not a git work tree; nothing to compare"
else
  if [ -z "${base_name}" ]; then
    for candidate in origin/main main; do
      if git rev-parse --verify --quiet "${candidate}^{commit}" >/dev/null; then
        base_name=${candidate}
        break
      fi
    done
  fi
  if [ -z "${base_name}" ]; then
    base_note="no main line in this clone; nothing to compare"
  elif ! merge_base=$(git merge-base HEAD "${base_name}" 2>/dev/null); then
    merge_base=""
    base_note="no merge base with ${base_name} (a shallow clone?); nothing to compare"
  fi
fi
