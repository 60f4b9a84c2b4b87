-- Historic information datafile (vtxmain.sdf).

CREATE TABLE "Version" (
    "Version" SINGLE
);
