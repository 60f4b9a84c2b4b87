SELECT "Stadium", "Indoor", "Built", "Capacity", "On Campus", "SURFACE", "Surface SubType",
       "Previous Season Average Attendance", "5-Year Average", "Rank", "5-Year Rank"
FROM "Stadiums" WHERE "ID" = :ID
