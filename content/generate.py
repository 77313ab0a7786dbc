#!/usr/bin/python3
"""Builds the app's package, the CDN folder and the server's data from content/. See docs/content.md."""

import argparse
import os
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from kit.errors import ContentError
from kit.pipeline import Pipeline


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="folder that receives package/, cdn/ and server/")
    parser.add_argument("--jobs", type=int, default=os.cpu_count(), help="jobs to run side by side")
    parser.add_argument("--sources", type=Path, default=Path(__file__).parent, help="folder that holds the areas")
    parser.add_argument("--only", metavar="REGEX", help="run only the jobs whose name matches")
    parser.add_argument("--contact-sheet", nargs=2, metavar=("REGEX", "PNG"),
                        help="afterwards, lay out the pictures whose path or job matches on one sheet")
    parser.add_argument("--verbose", action="store_true", help="print every job with the time it took")
    options = parser.parse_args()

    cache = os.environ.get("ZARKENFALL_CONTENT_CACHE")
    pipeline = Pipeline(options.sources, options.out, Path(cache) if cache else None, options.verbose)
    try:
        pipeline.run(max(1, options.jobs), options.only)
        if options.contact_sheet:
            from kit.contact import contact_sheet
            pattern, sheet = options.contact_sheet
            contact_sheet(pipeline.outputs_matching(pattern), sheet)
    except (ContentError, OSError) as error:
        sys.exit(f"content: {error}")


if __name__ == "__main__":
    main()
