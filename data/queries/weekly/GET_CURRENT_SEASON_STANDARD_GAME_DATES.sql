-- The season's standard game weeks in order; the last is the bowl week.
SELECT "ID", "Description", "Date & Time (UTC)", "Date & Time (ET)", "Day Range Start", "Day Range End",
       "Alt Text", "TV Listings Day Range Start (UTC)", "TV Listings Day Range end (UTC)"
FROM "Standard Game Dates"
ORDER BY "ID"
