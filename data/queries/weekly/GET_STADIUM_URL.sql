SELECT "Latitude", "Longitude", "Max Zoom (Google)", "Stadium URL", "Stadium", "City", "State"
FROM "Stadiums" WHERE "ID" = :ID
