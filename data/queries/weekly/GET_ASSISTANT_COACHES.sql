-- One school's current staff by the school's name: its head coach (Type 0) and assistants.
-- "FullName" and "All Positions" are sort names.
SELECT c."Type", c."First Name", c."Last Name", c."Position 1", c."Position 2", c."Position 3",
       c."Alma Mater", c."Grad Year", c."Telephone", c."FAX", c."IsCoordinator", c."Alma Mater ID",
       c."First Name" || ' ' || c."Last Name" AS "FullName",
       COALESCE(c."Position 1", '') || COALESCE(' / ' || c."Position 2", '') || COALESCE(' / ' || c."Position 3", '')
           AS "All Positions"
FROM "Coaches" AS c
JOIN "Team Lookup" AS t ON t."ID" = c."ID"
WHERE t."Varsitex Full Name" = :Teamer
