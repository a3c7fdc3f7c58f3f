import { http, HttpResponse } from 'msw'
import { describe, expect, it } from 'vitest'
import { fireEvent, render, screen, waitFor } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { at, service, serveFakeService } from '../../test/service.ts'
import { InventoryOperationsService as Operations } from './inventoryOperationsService.ts'
import { InventoryPageFrame } from './InventoryPageFrame.tsx'
import { loadInventoryLookups } from './inventoryLookups.ts'
import { operationRows, operationValue } from './operationReplies.ts'
import { purchaseOrderStatus, quantityCell, rowIdentity, rowLabel } from './rowRules.ts'
import { SelectableTable } from './SelectableTable.tsx'
import { useInventoryPage } from './useInventoryPage.ts'
import { readAs } from '../../test/isolation.ts'

serveFakeService()

// Every request the service saw, as "METHOD path?query" with its body.
function recordAll(answer: (path: string) => unknown = () => ({ success: true, data: [] })) {
  const seen: { call: string; body: unknown }[] = []
  service.use(
    http.all(at('/*'), async ({ request }) => {
      const url = new URL(request.url)
      const text = await request.text()
      seen.push({ call: `${request.method} ${url.pathname}${url.search}${request.url.endsWith('?') ? '?' : ''}`, body: text === '' ? null : JSON.parse(text) })
      return HttpResponse.json(answer(url.pathname) as Record<string, unknown>)
    }),
  )
  return seen
}

describe('inventory operation replies', () => {
  it.each([
    { reply: { data: [{ id: 1 }], result: [{ id: 2 }] }, rows: [{ id: 1 }] },
    { reply: { result: [{ id: 2 }] }, rows: [{ id: 2 }] },
    { reply: [{ id: 3 }], rows: [{ id: 3 }] },
    { reply: { data: null, result: [{ id: 4 }] }, rows: [{ id: 4 }] },
    { reply: null, rows: [] },
    { reply: undefined, rows: [] },
    { reply: { message: 'no list here' }, rows: [] },
    { reply: [{ id: 5 }, 'stray', null], rows: [{ id: 5 }] },
  ])('reads $reply as its rows', ({ reply, rows }) => {
    expect(operationRows(reply)).toEqual(rows)
  })

  it('reads a single answer from data, else result, else the reply itself', () => {
    expect(operationValue({ data: { resolved: 3 } })).toEqual({ resolved: 3 })
    expect(operationValue({ result: { resolved: 2 } })).toEqual({ resolved: 2 })
    expect(operationValue({ resolved: 1 })).toEqual({ resolved: 1 })
  })
})

describe('inventory row rules', () => {
  it.each([
    { row: { id: 7, storeId: 2, productId: 9 }, identity: '7' },
    { row: { storeId: 2, productId: 9 }, identity: '2' },
    { row: { productId: 9 }, identity: '9' },
    { row: { id: '', storeId: 0 }, identity: '0' },
  ])('knows $row as $identity', ({ row, identity }) => {
    expect(rowIdentity(row)).toBe(identity)
  })

  it.each([
    { row: { name: 'Aisle 1', description: 'x' }, label: 'Aisle 1' },
    { row: { storeName: 'Back Store', fullName: 'x' }, label: 'Back Store' },
    { row: { fullName: 'Ada Obi', code: 'x' }, label: 'Ada Obi' },
    { row: { description: 'Rice 50kg', code: 'P1' }, label: 'Rice 50kg' },
    { row: { code: 'P1' }, label: 'P1' },
    { row: { productId: 12 }, label: '#12' },
  ])('labels $row as $label', ({ row, label }) => {
    expect(rowLabel(row)).toBe(label)
  })

  it.each([
    [[12, 3], '12'],
    [['', '2.5'], '2.5'],
    [['1e309'], '—'],
    [['abc', 4], '—'],
    [[undefined, null], '—'],
  ])('shows the quantities %j as %s', (values, shown) => {
    expect(quantityCell(...values)).toBe(shown)
  })

  it.each([
    [0, 'Draft'],
    [1, 'Pending'],
    [2, 'Completed'],
    [3, 'Cancelled'],
    [7, '7'],
    [null, '—'],
  ])('names purchase-order status %s %s', (status, name) => {
    expect(purchaseOrderStatus(status)).toBe(name)
  })
})

describe('inventory operations transport', () => {
  it('sends each call under the inventory-operations path with its query and body', async () => {
    const seen = recordAll()
    await Operations.listBatches()
    await Operations.listBatches({ productId: 101, storeId: 2 })
    await Operations.supplierReturns()
    await Operations.listLocations(4)
    await Operations.listGroups()
    await Operations.resolveMarginIssues()
    await Operations.saveLocation({ description: 'Aisle 1', storeId: 2, locationGroupId: null })
    await Operations.saveLocation({ id: 5, description: 'Aisle 1', storeId: 2, locationGroupId: null })
    await Operations.saveLocationProducts(5, [101, 102])
    expect(seen.map((request) => request.call)).toEqual([
      'GET /inventory-operations/batches?',
      'GET /inventory-operations/batches?productId=101&storeId=2',
      'GET /inventory-operations/supplier-returns?pendingOnly=false',
      'GET /inventory-operations/locations?storeId=4',
      'GET /inventory-operations/location-groups',
      'POST /inventory-operations/margin-issues/resolve',
      'POST /inventory-operations/locations',
      'PUT /inventory-operations/locations/5',
      'PUT /inventory-operations/locations/5/products',
    ])
    expect(seen[5].body).toEqual({ productIds: [], limit: 1000 })
    expect(seen[8].body).toEqual({ productIds: [101, 102] })
  })

  it('keeps each lookup whose call answered and leaves a failed one empty', async () => {
    service.use(
      http.get(at('/stores'), () => HttpResponse.json({ success: true, data: [{ id: 2, description: 'Shop Floor' }] })),
      http.get(at('/supplies/suppliers'), () => HttpResponse.json({ title: 'Down' }, { status: 500 })),
      http.get(at('/products'), () => HttpResponse.json({ data: [{ productId: 101, description: 'Rice' }] })),
    )
    const lookups = await loadInventoryLookups(['stores', 'suppliers', 'products'])
    expect(lookups.stores).toEqual([{ id: 2, description: 'Shop Floor' }])
    expect(lookups.suppliers).toEqual([])
    // Products read through the catalogue's one reader, each as its id.
    expect(lookups.products).toEqual([{ id: 101, description: 'Rice' }])
  })

  it('reads the suppliers from the purchase ledger, in compressed rows', async () => {
    service.use(http.get(at('/supplies/suppliers'), () => HttpResponse.json({ success: true, isCompressed: true, fields: ['SupplierId', 'UniversalId', 'Name', 'Address', 'MobileNo', 'EmailAddress', 'Rep'], data: [[31, null, 'Acme Ltd', '4 Wharf Road', '0803', 'sales@acme.test', 'Tunde']] })))
    const { suppliers } = await loadInventoryLookups(['suppliers'])
    expect(suppliers).toEqual([{ id: 31, universalId: null, fullName: 'Acme Ltd', address: '4 Wharf Road', mobileNo: '0803', emailAddress: 'sales@acme.test', rep: 'Tunde' }])
  })
})

// A failure that carries no words of its own.
const wordless = () => Promise.reject(new Error(''))

function LocationsPage({ load = () => Operations.listLocations(), remove = () => Operations.deleteLocation(5) }: { load?: () => Promise<Record<string, unknown>[]>; remove?: () => Promise<unknown> }) {
  const page = useInventoryPage({ queryKey: ['locations-test'], queryFn: load })
  return (
    <InventoryPageFrame title="Locations" page={page}>
      <button type="button" onClick={() => void page.run({ operation: remove, success: 'Location deleted.' })}>
        Delete
      </button>
      <SelectableTable label="Locations" rows={page.rows} columns={[{ key: 'description', header: 'Description' }, { key: 'store', header: 'Store' }]} selection={{ selected: new Set(['5']), onToggle: () => undefined }} />
    </InventoryPageFrame>
  )
}

function showLocations(props: Parameters<typeof LocationsPage>[0] = {}) {
  render(
    <QueryClientProvider client={new QueryClient({ defaultOptions: { queries: { retry: false } } })}>
      <LocationsPage {...props} />
    </QueryClientProvider>,
  )
}

describe('inventory page loader', () => {
  it('shows the rows with a labelled tick box and "—" for a missing value', async () => {
    service.use(http.get(at('/inventory-operations/locations'), () => HttpResponse.json({ data: [{ id: 5, description: 'Aisle 1' }] })))
    showLocations()
    expect(await screen.findByRole('checkbox', { name: readAs('Select Aisle 1') })).toHaveProperty('checked', true)
    expect(screen.getByRole('cell', { name: '—' })).toBeTruthy()
  })

  it("shows a failed load as an alert with the service's message", async () => {
    service.use(http.get(at('/inventory-operations/locations'), () => HttpResponse.json({ status: 500, title: 'Location store offline' }, { status: 500 })))
    showLocations()
    expect((await screen.findByRole('alert')).textContent).toContain('Location store offline')
  })

  it('shows the fixed text for a failed load without words of its own', async () => {
    showLocations({ load: wordless })
    expect((await screen.findByRole('alert')).textContent).toContain('Unable to load this inventory page.')
  })

  it('reads an action whose reload fails as done, with the refresh warning', async () => {
    let loads = 0
    service.use(
      http.get(at('/inventory-operations/locations'), () => (++loads === 1 ? HttpResponse.json({ data: [{ id: 5, description: 'Aisle 1' }] }) : HttpResponse.error())),
      http.delete(at('/inventory-operations/locations/5'), () => HttpResponse.json({ success: true, data: null })),
    )
    showLocations()
    await screen.findByText('Aisle 1')
    fireEvent.click(screen.getByRole('button', { name: 'Delete' }))
    const status = await screen.findByRole('alert')
    await waitFor(() => { expect(status.textContent).toContain('Location deleted. The list could not be refreshed; reload the page to see the change.') })
    // The rows that loaded stay.
    expect(screen.getByText('Aisle 1')).toBeTruthy()
  })

  it('shows "Operation failed." for a failed action without words of its own and keeps the rows', async () => {
    service.use(http.get(at('/inventory-operations/locations'), () => HttpResponse.json({ data: [{ id: 5, description: 'Aisle 1' }] })))
    showLocations({ remove: wordless })
    await screen.findByText('Aisle 1')
    fireEvent.click(screen.getByRole('button', { name: 'Delete' }))
    expect((await screen.findByRole('alert')).textContent).toContain('Operation failed.')
    expect(screen.getByText('Aisle 1')).toBeTruthy()
  })
})
