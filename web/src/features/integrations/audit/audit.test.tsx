import { describe, expect, it } from 'vitest'
import { fireEvent, render, screen, within } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { fakeRoutes, service, serveFakeService } from '../../../test/service.ts'
import { integrationsData, integrationsRoutes } from '../fakeRoutes.ts'
import { actorText, auditQuery, defaultFilters, prettyJson, type AuditEvent } from './auditModel.ts'
import { SecurityAuditScreen } from './SecurityAuditScreen.tsx'

serveFakeService()

describe('the security audit', () => {
  it('defaults to the last seven days in UTC and sends only the filters set', () => {
    const filters = defaultFilters(new Date('2026-12-17T00:30:00Z'))
    expect([filters.from, filters.to]).toEqual(['2026-12-11', '2026-12-17'])
    expect(auditQuery(filters, null)).toBe('?fromUtc=2026-12-11T00%3A00%3A00.000Z&toUtc=2026-12-17T23%3A59%3A59.999Z&pageSize=50')
    const query = new URLSearchParams(auditQuery({ ...filters, outcome: 'Failed', actor: ' admin ', search: '' }, 'c-2'))
    expect(Object.fromEntries(query)).toEqual({ fromUtc: '2026-12-11T00:00:00.000Z', toUtc: '2026-12-17T23:59:59.999Z', actor: 'admin', outcome: 'Failed', pageSize: '50', cursor: 'c-2' })
  })

  it.each([
    [{ actorUsername: 'ada', actorUserId: 3 }, 'ada'],
    [{ actorUsername: null, actorUserId: 3 }, '3'],
    [{ actorUsername: '', actorUserId: null }, 'System'],
  ])('names the actor %o as %s', (actor, text) => {
    expect(actorText(actor as unknown as AuditEvent)).toBe(text)
  })

  it.each([
    ['{"a":{"b":1}}', '{\n  "a": {\n    "b": 1\n  }\n}'],
    ['not json', 'not json'],
    [null, ''],
  ])('pretty-prints %s', (text, shown) => {
    expect(prettyJson(text)).toBe(shown)
  })

  it('appends the next page by its cursor and shows the archive notice', async () => {
    const data = integrationsData()
    service.use(fakeRoutes(integrationsRoutes, data))
    render(
      <QueryClientProvider client={new QueryClient({ defaultOptions: { queries: { retry: false } } })}>
        <SecurityAuditScreen />
      </QueryClientProvider>,
    )
    const table = await screen.findByRole('table', { name: 'Security audit events' })
    expect(within(table).getAllByRole('row')).toHaveLength(51)
    fireEvent.click(screen.getByRole('button', { name: 'Load more' }))
    await screen.findByText('Older events come from the archive. Recent database events are still shown.')
    expect(within(table).getAllByRole('row')).toHaveLength(61)
    expect(screen.queryByRole('button', { name: 'Load more' })).toBeNull()
    expect(new URLSearchParams(data.auditQueries[1]).get('cursor')).toBe('50')
    // The second event opened: its identifiers, its JSON indented, its details as text.
    fireEvent.click(within(table).getAllByRole('row')[2])
    within(table).getByText('corr-1')
    within(table).getByText('evt-59')
    within(table).getByText('not json at all')
    expect(within(table).getAllByText((_, node) => node?.tagName === 'PRE' && node.textContent === '{\n  "value": false\n}')).toHaveLength(1)
  })
})
