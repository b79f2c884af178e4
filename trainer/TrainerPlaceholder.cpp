// Placeholder translation unit until the trainer's classes land.
