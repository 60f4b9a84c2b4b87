CREATE TABLE "Version" ("Version" SINGLE);
