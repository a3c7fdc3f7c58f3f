// One route of the fake business service, written once per feature and served
// both by the journeys' HTTP server and by msw in the unit tests.
export interface FakeRequest {
  method: string
  path: string
  // The path's named parts, already percent-decoded.
  params: Readonly<Record<string, string>>
  // The query string's parameters.
  query: URLSearchParams
  // Header names in lower case.
  header: (name: string) => string
  // The JSON body, {} when there is none.
  body: Record<string, unknown>
}

export interface FakeAnswer {
  status: number
  body?: unknown
  problem?: boolean
  // Server-sent event blocks, written one by one.
  events?: string[]
  // The change is applied, then the connection is cut without an answer.
  drop?: boolean
  // A file to download instead of a JSON body.
  file?: FakeFile
}

export interface FakeFile {
  name: string
  type: string
  text: string
}

export const fileAnswer = (file: FakeFile): FakeAnswer => ({ status: 200, file })

export const fileHeaders = (file: FakeFile): Record<string, string> => ({
  'Content-Type': file.type,
  'Content-Disposition': `attachment; filename="${file.name}"`,
})

export interface FakeRoute<State> {
  method: 'GET' | 'POST' | 'PUT' | 'PATCH' | 'DELETE'
  // ":name" marks a path part.
  path: string
  answer: (state: State, request: FakeRequest) => FakeAnswer
}

export const envelope = (data: unknown): FakeAnswer => ({ status: 200, body: { success: true, data, message: 'OK', errors: null } })
// A list as the service sends it compressed: the member names once, then each record's values.
export function compressedRows(rows: readonly Record<string, unknown>[]): FakeAnswer {
  const fields = Object.keys(rows[0] ?? {})
  return { status: 200, body: { success: true, isCompressed: true, fields, data: rows.map((row) => fields.map((field) => row[field])), message: 'OK', errors: null } }
}

export const problem = (status: number, title: string, errorCode?: string): FakeAnswer => ({
  status,
  body: { status, title, ...(errorCode ? { errorCode } : {}) },
  problem: true,
})

// The answer, or a lost reply when `dropReplies` names the route ("POST /path"):
// the change is already made, the connection cut. Each naming drops one reply;
// the lost answer is kept for a keyed repeat.
export function unlessDropped(dropReplies: string[], route: string, answer: FakeAnswer): FakeAnswer {
  const index = dropReplies.indexOf(route)
  if (index < 0) return answer
  dropReplies.splice(index, 1)
  return { ...answer, drop: true }
}

// A route's path (":name" marking a part) as a pattern of whole paths.
export function matcherOf(path: string): RegExp {
  const pattern = path
    .split('/')
    .map((part) => (part.startsWith(':') ? `(?<${part.slice(1)}>[^/]+)` : part.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')))
    .join('/')
  return new RegExp(`^${pattern}$`)
}

// The route answering a request, with its path parts.
export function matchRoute<State>(
  routes: readonly FakeRoute<State>[],
  method: string,
  path: string,
): { route: FakeRoute<State>; params: Record<string, string> } | null {
  for (const route of routes) {
    if (route.method !== method) continue
    const found = matcherOf(route.path).exec(path)
    if (!found) continue
    const params = Object.fromEntries(Object.entries(found.groups ?? {}).map(([name, value]) => [name, decodeURIComponent(value)]))
    return { route, params }
  }
  return null
}

export interface AskedRequest {
  method: string
  path: string
  query: URLSearchParams
  header: (name: string) => string
  body: Record<string, unknown>
}

// A route list bound to its state: the answer for a request, null when no
// route of the list takes it.
export type MountedRoutes = (request: AskedRequest) => FakeAnswer | null

export function mount<State>(routes: readonly FakeRoute<State>[], state: State): MountedRoutes {
  return (request) => {
    const found = matchRoute(routes, request.method, request.path)
    return found ? found.route.answer(state, { ...request, params: found.params }) : null
  }
}

export type OnceCut = 'applied, then cut' | 'cut before the service'

// The routes with the one named ("POST /path") losing its next answer: after
// the change is made, or before the request reaches the service.
export function cutOnce<State>(routes: readonly FakeRoute<State>[], route: string, cut: OnceCut): FakeRoute<State>[] {
  let pending = true
  return routes.map((entry) =>
    `${entry.method} ${entry.path}` !== route
      ? entry
      : {
          ...entry,
          answer: (state, request) => {
            if (!pending) return entry.answer(state, request)
            pending = false
            return cut === 'applied, then cut' ? { ...entry.answer(state, request), drop: true } : { status: 0, drop: true }
          },
        },
  )
}
