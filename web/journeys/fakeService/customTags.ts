import type { AccountsData } from '../../src/features/accounts/fakeRoutes.ts'
import type { CatalogueData } from '../../src/features/catalogue/fakeRoutes.ts'
import { envelope, type FakeAnswer, type FakeRoute } from '../../src/test/fakeRoute.ts'

interface TagHolders {
  accounts: AccountsData
  catalogue: CatalogueData
}

const CustomerTagKind = 2

const answerOf = <State,>(routes: readonly FakeRoute<State>[], path: string): FakeRoute<State>['answer'] => {
  const route = routes.find((entry) => entry.method === 'GET' && entry.path === path)
  if (!route) throw new Error(`No fake answers GET ${path}`)
  return route.answer
}

const rowsOf = (answer: FakeAnswer): Record<string, unknown>[] => {
  const data = (answer.body as { data?: unknown } | undefined)?.data
  return Array.isArray(data) ? (data as Record<string, unknown>[]) : []
}

const camelCased = (row: Record<string, unknown>): Record<string, unknown> =>
  Object.fromEntries(Object.entries(row).map(([name, value]) => [name.charAt(0).toLowerCase() + name.slice(1), value]))

// The service keeps one list of custom tags: the catalogue's fake holds the
// product attributes, the accounts' fake the customer tags (kind 2). Each
// kind is answered by its holder, and the list of every item joins both.
export function customTagRoutes(accounts: readonly FakeRoute<AccountsData>[], catalogue: readonly FakeRoute<CatalogueData>[]): FakeRoute<TagHolders>[] {
  const accountTags = answerOf(accounts, '/custom-tags')
  const catalogueTags = answerOf(catalogue, '/custom-tags')
  const accountItems = answerOf(accounts, '/custom-tags/items')
  const catalogueItems = answerOf(catalogue, '/custom-tags/items')
  return [
    {
      method: 'GET',
      path: '/custom-tags',
      answer: (data, request) => (Number(request.query.get('type') ?? 0) === CustomerTagKind ? accountTags(data.accounts, request) : catalogueTags(data.catalogue, request)),
    },
    {
      method: 'GET',
      path: '/custom-tags/items',
      answer: (data, request) => envelope([...rowsOf(accountItems(data.accounts, request)), ...rowsOf(catalogueItems(data.catalogue, request)).map(camelCased)]),
    },
  ]
}
