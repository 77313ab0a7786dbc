"""The library that the content is written with. See docs/content.md."""
