"""The drawings, a module for each folder of Assets/Game/Pictures. Each lists its own in PICTURES."""
