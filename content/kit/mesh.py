"""Triangle meshes saved as OBJ with an MTL. y is up, and faces are wound counter-clockwise seen from outside."""

import math

from .files import file_name, with_suffix, write


def normal_of(a, b, c):
    u, v = [q - p for p, q in zip(a, b)], [q - p for p, q in zip(a, c)]
    cross = u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]
    length = math.hypot(*cross)
    return tuple(part / length for part in cross) if length > 1e-12 else None


class Mesh:
    """Flat-shaded triangles, each three (position, texture coordinates) corners. `+` joins meshes."""

    def __init__(self, triangles=()):
        self.triangles = list(triangles)

    def __add__(self, other):
        return Mesh(self.triangles + other.triangles)

    def warped(self, move):
        return Mesh([(move(*position), uv) for position, uv in triangle] for triangle in self.triangles)

    def moved(self, dx=0, dy=0, dz=0):
        return self.warped(lambda x, y, z: (x + dx, y + dy, z + dz))

    def scaled(self, sx, sy=None, sz=None):
        sy, sz = sx if sy is None else sy, sx if sz is None else sz
        mesh = self.warped(lambda x, y, z: (x * sx, y * sy, z * sz))
        return mesh if sx * sy * sz > 0 else mesh.inside_out()

    def rotated(self, degrees, axis="y"):
        c, s = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
        return self.warped({"x": lambda x, y, z: (x, y * c - z * s, y * s + z * c),
                            "y": lambda x, y, z: (x * c + z * s, y, z * c - x * s),
                            "z": lambda x, y, z: (x * c - y * s, x * s + y * c, z)}[axis])

    def inside_out(self):
        return Mesh(triangle[::-1] for triangle in self.triangles)

    def mapped(self, u, v, width, height):
        """Textured with that rectangle of the picture, or with the picture repeated where it is larger than 1."""
        return Mesh([(position, (u + s * width, v + t * height)) for position, (s, t) in triangle] for triangle in self.triangles)

    def save(self, path, texture=None):
        """`texture` is the picture's name as the MTL beside the OBJ gives it."""
        tables, faces = {"v": {}, "vt": {}, "vn": {}}, []

        def index(kind, values):
            return tables[kind].setdefault(" ".join(f"{value:.5f}" for value in values), len(tables[kind]) + 1)

        for triangle in self.triangles:
            if normal := normal_of(*(position for position, _ in triangle)):
                faces.append("f " + " ".join(f"{index('v', p)}/{index('vt', uv)}/{index('vn', normal)}" for p, uv in triangle))
        library = with_suffix(path, ".mtl")
        vertices = [f"{kind} {values}" for kind, table in tables.items() for values in table]
        write(path, "\n".join([f"mtllib {file_name(library)}", *vertices, "g mesh", "usemtl surface", *faces, ""]))
        write(library, "newmtl surface\nKa 1 1 1\nKd 1 1 1\nKs 0 0 0\n" + (f"map_Kd {texture}\n" if texture else ""))


def join(meshes):
    return Mesh(triangle for mesh in meshes for triangle in mesh.triangles)


def face(points, uvs=((0, 0), (1, 0), (1, 1), (0, 1))):
    """A convex polygon; four points take the whole picture unless `uvs` says otherwise."""
    corners = list(zip(points, uvs))
    return Mesh([corners[0], a, b] for a, b in zip(corners[1:], corners[2:]))


def surface(point, columns, rows):
    """The sheet that point(u, v) sweeps as both run from 0 to 1: terrain, tunnels, domes."""
    cells = ([((i + di) / columns, (j + dj) / rows) for di, dj in ((0, 0), (1, 0), (1, 1), (0, 1))]
             for i in range(columns) for j in range(rows))
    return join(face([point(*uv) for uv in uvs], uvs) for uvs in cells)


def lathe(profile, sides=12):
    """(radius, y) pairs from the bottom up, turned about the y axis: columns, cones, trees, crystals."""
    def point(u, v):
        radius, y = profile[round(v * (len(profile) - 1))]
        return radius * math.sin(u * math.tau), y, radius * math.cos(u * math.tau)

    return surface(point, sides, len(profile) - 1)


def box(width, height, depth):
    """Centred on the origin, with the whole picture on each side."""
    side = face([(-1, -1, 1), (1, -1, 1), (1, 1, 1), (-1, 1, 1)])
    sides = [side.rotated(angle) for angle in (0, 90, 180, 270)] + [side.rotated(angle, "x") for angle in (90, 270)]
    return join(sides).scaled(width / 2, height / 2, depth / 2)
