import { describe, expect, it } from 'vitest'
import { configure, fireEvent, render, screen, within } from '@testing-library/react'
import { QueryClient, QueryClientProvider } from '@tanstack/react-query'
import { http, HttpResponse, type HttpHandler } from 'msw'
import { PageDialogs } from '../../kit/PageDialogs.tsx'
import { at, fakeRoutes, service, serveFakeService } from '../../test/service.ts'
import { productionData, productionRoutes, type ProductionData } from './fakeRoutes.ts'
import { ProductFormulasScreen } from './ProductFormulasScreen.tsx'
import { ProductionsScreen } from './ProductionsScreen.tsx'
import { readAs } from '../../test/isolation.ts'

serveFakeService()
configure({ asyncUtilTimeout: 8_000 })

// The screen over the fake's routes; `failing` handlers answer before them.
function show(Screen: () => React.JSX.Element, change: (data: ProductionData) => void = () => undefined, ...failing: HttpHandler[]) {
  const data = productionData()
  change(data)
  service.use(
    ...failing,
    http.get(at('/stores'), () => HttpResponse.json({ success: true, data: [{ id: 1, description: 'Main Store' }, { id: 3, description: 'Warehouse' }] })),
    fakeRoutes(productionRoutes, data),
  )
  render(
    <QueryClientProvider client={new QueryClient({ defaultOptions: { queries: { retry: false } } })}>
      <Screen />
      <PageDialogs />
    </QueryClientProvider>,
  )
  return data
}

const pick = (scope: HTMLElement, field: string, option: string) => {
  const select = within(scope).getByLabelText(field)
  const value = within(select).getByRole('option', { name: option }).getAttribute('value') ?? ''
  fireEvent.change(select, { target: { value } })
}

const type = (scope: HTMLElement, field: string, value: string) => {
  fireEvent.change(within(scope).getByLabelText(field), { target: { value } })
}

describe('product formulas', { timeout: 20_000 }, () => {
  it('lists each formula with its output and materials, and counts the raw materials used', async () => {
    show(ProductFormulasScreen, (data) => { data.formulas.push({ productId: 202, code: 'CAKE', description: 'Sponge cake', unit: 'Pcs', outputQuantity: 2, materials: [{ productId: 301, code: 'FLR', description: 'Flour', unit: 'Kg', quantity: 0.5 }, { productId: 303, code: 'SGR', description: 'Sugar', unit: 'Kg', quantity: 0.25 }] }) })
    await screen.findByRole('cell', { name: '1.5 Kg Flour, 20 g Yeast' })
    expect(screen.getByRole('cell', { name: '4 Pcs' })).toBeTruthy()
    const figures = screen.getByLabelText('Formula figures')
    expect(figures.textContent).toBe('Formulas2Raw materials used3')
    fireEvent.change(screen.getByPlaceholderText('Search product, code or material…'), { target: { value: 'sugar' } })
    expect(screen.queryByRole('cell', { name: 'Bread loaf' })).toBeNull()
    expect(screen.getByRole('cell', { name: 'Sponge cake' })).toBeTruthy()
  })

  it('saves a new formula with the materials as added, the last quantity of a repeated one winning', async () => {
    const data = show(ProductFormulasScreen)
    await screen.findByRole('cell', { name: 'Bread loaf' })
    fireEvent.click(screen.getByRole('button', { name: 'New formula' }))
    const dialog = await screen.findByRole('dialog', { name: 'New product formula' })
    expect(within(dialog).getByRole('button', { name: 'Save' })).toHaveProperty('disabled', true)
    await within(dialog).findByRole('option', { name: 'Sponge cake · CAKE' })
    pick(dialog, 'Finished product', 'Sponge cake · CAKE')
    type(dialog, 'Output quantity', '4')
    for (const [material, quantity] of [['Flour · FLR', '2'], ['Sugar · SGR', '0.5'], ['Flour · FLR', '1.5']]) {
      pick(dialog, 'Raw material', material)
      type(dialog, 'Quantity', quantity)
      fireEvent.click(within(dialog).getByRole('button', { name: 'Add material' }))
    }
    expect(within(dialog).getByText('Quantities are scaled automatically when a production batch is created.')).toBeTruthy()
    fireEvent.click(within(dialog).getByRole('button', { name: 'Save' }))
    await screen.findByText('Product formula saved.')
    expect(screen.queryByRole('dialog')).toBeNull()
    expect(data.formulas.find((formula) => formula.productId === 202)?.materials.map((line) => [line.code, line.quantity])).toEqual([['FLR', 1.5], ['SGR', 0.5]])
    expect(screen.getByRole('cell', { name: '1.5 Kg Flour, 0.5 Kg Sugar' })).toBeTruthy()
  })

  it('edits a saved formula as the service holds it, its product fixed, and shows a refused save in the dialog', async () => {
    const data = show(ProductFormulasScreen)
    fireEvent.click(await screen.findByRole('button', { name: readAs('Edit Bread loaf') }))
    // The editor takes the place of the loading dialog once the formula is read.
    await screen.findByLabelText('Output quantity')
    const dialog = screen.getByRole('dialog', { name: 'Formula for Bread loaf · BRD-L' })
    expect(within(dialog).getByRole('button', { name: readAs('Remove Yeast') })).toBeTruthy()
    expect(within(dialog).queryByLabelText('Finished product')).toBeNull()
    service.use(http.put(at('/production/formulas'), () => HttpResponse.json({ status: 409, title: 'Flour is no longer a raw material.' }, { status: 409, headers: { 'Content-Type': 'application/problem+json' } })))
    type(dialog, 'Output quantity', '8')
    fireEvent.click(within(dialog).getByRole('button', { name: 'Save' }))
    await within(dialog).findByText('Flour is no longer a raw material.')
    expect(data.formulas[0].outputQuantity).toBe(4)
  })

  it('keeps the output quantity as typed: a cleared field stays empty and cannot be saved', async () => {
    show(ProductFormulasScreen)
    fireEvent.click(await screen.findByRole('button', { name: readAs('Edit Bread loaf') }))
    const output = await screen.findByLabelText('Output quantity')
    const dialog = screen.getByRole('dialog', { name: 'Formula for Bread loaf · BRD-L' })
    expect(output).toHaveProperty('value', '4')
    fireEvent.change(output, { target: { value: '' } })
    expect(output).toHaveProperty('value', '')
    expect(within(dialog).getByRole('button', { name: 'Save' })).toHaveProperty('disabled', true)
    fireEvent.change(output, { target: { value: '2.5' } })
    expect(within(dialog).getByRole('button', { name: 'Save' })).toHaveProperty('disabled', false)
  })

  it('deletes a formula once the question is answered', async () => {
    const data = show(ProductFormulasScreen)
    fireEvent.click(await screen.findByRole('button', { name: readAs('Delete Bread loaf') }))
    const question = await screen.findByRole('alertdialog', { name: 'Delete formula' })
    expect(within(question).getByText('Delete the formula for Bread loaf · BRD-L? Existing production batches will remain unchanged.')).toBeTruthy()
    fireEvent.click(within(question).getByRole('button', { name: 'Delete' }))
    await screen.findByText('Product formula deleted.')
    expect(data.formulas).toEqual([])
    expect(screen.getByText('No product formulas yet.')).toBeTruthy()
  })

  it('says in its own words that a delete failed when no answer came', async () => {
    const data = show(ProductFormulasScreen, undefined, http.delete(at('/production/formulas/201'), () => HttpResponse.error()))
    fireEvent.click(await screen.findByRole('button', { name: readAs('Delete Bread loaf') }))
    fireEvent.click(within(await screen.findByRole('alertdialog', { name: 'Delete formula' })).getByRole('button', { name: 'Delete' }))
    await screen.findByText('Unable to delete the formula.')
    expect(data.formulas).toHaveLength(1)
  })

  it('says so when the formulas cannot be loaded', async () => {
    show(ProductFormulasScreen, undefined, http.get(at('/production/formulas'), () => new HttpResponse(null, { status: 503 })))
    await screen.findByText('Unable to load product formulas.')
  })
})

describe('production batches', { timeout: 20_000 }, () => {
  it('plans a batch from a formula, scaling each material, and creates it', async () => {
    const sent: unknown[] = []
    const data = show(ProductionsScreen, undefined, http.post(at('/production'), async ({ request }) => { sent.push(await request.clone().json()) }))
    await screen.findByRole('cell', { name: 'PRD-0007' })
    expect(screen.getByLabelText('Batch figures').textContent).toBe('Pending0In progress0Complete1')
    fireEvent.click(screen.getByRole('button', { name: 'New batch' }))
    const dialog = await screen.findByRole('dialog', { name: 'New production batch' })
    await within(dialog).findByRole('option', { name: 'Bread loaf · BRD-L' })
    pick(dialog, 'Formula', 'Bread loaf · BRD-L')
    type(dialog, 'Planned output', '10')
    const plan = within(dialog).getByRole('region', { name: 'Material plan' })
    expect(within(plan).getByRole('row', { name: 'Flour 3.75 Kg' })).toBeTruthy()
    expect(within(plan).getByRole('row', { name: 'Yeast 50 g' })).toBeTruthy()
    type(dialog, 'Planned output', '3')
    expect(within(plan).getByRole('row', { name: 'Flour 1.125 Kg' })).toBeTruthy()
    fireEvent.click(within(dialog).getByRole('button', { name: 'Create batch' }))
    await screen.findByText('Production batch created.')
    expect(sent).toEqual([{ formulaId: 201, quantity: 3, description: null, idempotencyKey: expect.any(String) as string }])
    expect(data.batches[1]).toMatchObject({ batchNo: 'PRD-0008', statusId: 0, description: '' })
    expect(screen.getByRole('cell', { name: 'PRD-0008' })).toBeTruthy()
  })

  // Asks for 3 loaves described "Morning bake"; the dialog it was asked in.
  const askForMorningBake = async (): Promise<HTMLElement> => {
    fireEvent.click(screen.getByRole('button', { name: 'New batch' }))
    const dialog = await screen.findByRole('dialog', { name: 'New production batch' })
    await within(dialog).findByRole('option', { name: 'Bread loaf · BRD-L' })
    pick(dialog, 'Formula', 'Bread loaf · BRD-L')
    type(dialog, 'Planned output', '3')
    type(dialog, 'Description', 'Morning bake')
    fireEvent.click(within(dialog).getByRole('button', { name: 'Create batch' }))
    return dialog
  }

  it('a new batch lost on its way: reopened it shows that batch, and its retry reads the batches before it sends: one batch', async () => {
    let sent = 0
    const counted = http.post(at('/production'), () => { sent += 1 })
    const data = show(ProductionsScreen, undefined, counted, http.post(at('/production'), () => HttpResponse.error(), { once: true }))
    await screen.findByRole('cell', { name: 'PRD-0007' })
    let dialog = await askForMorningBake()
    await within(dialog).findByText('Not confirmed')
    fireEvent.click(within(dialog).getByRole('button', { name: 'Cancel' }))

    fireEvent.click(screen.getByRole('button', { name: 'New batch' }))
    dialog = await screen.findByRole('dialog', { name: 'New production batch' })
    expect(within(dialog).getByLabelText('Planned output')).toHaveProperty('value', '3')
    expect(within(dialog).getByLabelText('Description')).toHaveProperty('value', 'Morning bake')
    fireEvent.click(within(dialog).getByRole('button', { name: 'Retry' }))
    await screen.findByText('Production batch created.')
    expect(data.batches.slice(1)).toEqual([expect.objectContaining({ batchNo: 'PRD-0008', statusId: 0, description: 'Morning bake' })])
    expect(sent).toBe(2)
  })

  // A pending batch of the same description and output stood before this one was asked for.
  const twin = (fake: ProductionData) => {
    fake.batches.push({ ...fake.batches[0], id: 8, batchNo: 'PRD-0008', statusId: 0, status: 'Pending', description: 'Morning bake', yield: null, items: [{ ...fake.batches[0].items[0], plannedQuantity: 3, actualQuantity: null }] })
  }
  it.each([
    {
      case: 'while the batches could not be read, lost on its way: the earlier twin is not taken for it, and only Retry sends it',
      change: twin,
      // The list on entry and the read before the first send both fail.
      unread: [1, 2].map(() => http.get(at('/production'), () => new HttpResponse(null, { status: 503 }), { once: true })),
      lost: [http.post(at('/production'), () => HttpResponse.error(), { once: true })],
      told: /the page cannot tell whether it was recorded/,
      itemless: false,
      made: ['PRD-0007', 'PRD-0008', 'PRD-0009'],
      posts: 2,
      done: 'Production batch created.',
    },
    ...[false, true].map((itemless) => ({
      case: `recorded, its reply lost${itemless ? ', the list carrying no items' : ''}: found at once, sent once`,
      change: (fake: ProductionData) => { fake.dropReplies.push('POST /production') },
      unread: [] as HttpHandler[],
      lost: [] as HttpHandler[],
      told: null,
      itemless,
      made: ['PRD-0007', 'PRD-0008'],
      posts: 1,
      done: 'No answer came back, but the service holds it. It was recorded. Production batch created.',
    })),
  ])('a new batch $case', async ({ change, unread, lost, told, itemless, made, posts, done }) => {
    let sent = 0
    const counted = http.post(at('/production'), () => { sent += 1 })
    const fake: { data?: ProductionData } = {}
    const withoutItems = itemless ? [http.get(at('/production'), () => HttpResponse.json({ success: true, data: fake.data?.batches.map((batch) => ({ ...batch, items: [] })) }))] : []
    fake.data = show(ProductionsScreen, change, ...unread, ...withoutItems, counted, ...lost)
    await screen.findByRole('button', { name: 'New batch' })
    const dialog = await askForMorningBake()
    if (told !== null) {
      await within(dialog).findByText(told)
      fireEvent.click(within(dialog).getByRole('button', { name: 'Retry' }))
    }
    await screen.findByText(done)
    expect(fake.data.batches.filter((batch) => batch.description === 'Morning bake').map((batch) => batch.batchNo)).toEqual(made)
    expect(sent).toBe(posts)
  })

  it('starts a pending batch from the first store', async () => {
    const data = show(ProductionsScreen, (fake) => { fake.batches.push({ ...fake.batches[0], id: 8, batchNo: 'PRD-0008', statusId: 0, status: 'Pending', yield: null }) })
    fireEvent.click(await screen.findByRole('button', { name: readAs('Start PRD-0008') }))
    const dialog = await screen.findByRole('dialog', { name: readAs('Start PRD-0008') })
    expect(within(dialog).getByText('Raw materials will be issued from this store.')).toBeTruthy()
    await within(dialog).findByRole('option', { name: 'Main Store' })
    expect(within(dialog).getByLabelText('Material store')).toHaveProperty('value', '1')
    fireEvent.click(within(dialog).getByRole('button', { name: 'Start production' }))
    await screen.findByText('Production started.')
    expect(data.starts).toEqual([{ id: 8, storeId: 1 }])
    await screen.findByRole('button', { name: readAs('Finalise PRD-0008') })
  })

  it('after a lost finalise reply reads the batch back, finds it finalised and sends nothing again', async () => {
    const data = show(ProductionsScreen, (fake) => {
      fake.batches.push({ ...fake.batches[0], id: 8, batchNo: 'PRD-0008', statusId: 1, status: 'InProgress', yield: null, items: [{ ...fake.batches[0].items[0], id: 81, plannedQuantity: 10, actualQuantity: null }] })
      fake.dropReplies.push('POST /production/:id/finalize')
    })
    fireEvent.click(await screen.findByRole('button', { name: readAs('Finalise PRD-0008') }))
    const dialog = await screen.findByRole('dialog', { name: readAs('Finalise PRD-0008') })
    const output = within(dialog).getByLabelText('Bread loaf actual output (Pcs)')
    expect(output).toHaveProperty('value', '10')
    await within(dialog).findByRole('option', { name: 'Warehouse' })
    pick(dialog, 'Finished-goods store', 'Warehouse')
    fireEvent.change(output, { target: { value: '9.5' } })
    fireEvent.click(within(dialog).getByRole('button', { name: 'Finalise production' }))
    await screen.findByText('No answer came back, but the service holds it. It was recorded. Production finalized.')
    expect(screen.queryByRole('button', { name: readAs('Finalise PRD-0008') })).toBeNull()
    expect(data.finalisations).toEqual([{ id: 8, storeId: 3, outputs: [{ productionStockId: 81, quantity: 9.5 }] }])
    expect(within(screen.getByRole('row', { name: /PRD-0008/ })).getByText('95%')).toBeTruthy()
  })

  it('takes a refusal by state met by a batch already finalised, as a re-send of the one that landed, for success', async () => {
    const data = show(ProductionsScreen, (fake) => {
      fake.batches.push({ ...fake.batches[0], id: 8, batchNo: 'PRD-0008', statusId: 1, status: 'InProgress', yield: null, items: [{ ...fake.batches[0].items[0], id: 81, plannedQuantity: 10, actualQuantity: null }] })
    })
    // The first send landed and its answer was lost; the browser's own re-send is what the page hears.
    service.use(
      http.post(at('/production/8/finalize'), async ({ request }) => {
        const body = (await request.json()) as { storeId: number; outputs: unknown }
        Object.assign(data.batches.find((batch) => batch.id === 8) ?? {}, { statusId: 2, status: 'Complete', yield: 95 })
        data.finalisations.push({ id: 8, storeId: body.storeId, outputs: body.outputs })
        return HttpResponse.json({ status: 409, title: 'Only a production batch in progress can be finalized.' }, { status: 409, headers: { 'Content-Type': 'application/problem+json' } })
      }),
    )
    fireEvent.click(await screen.findByRole('button', { name: readAs('Finalise PRD-0008') }))
    const dialog = await screen.findByRole('dialog', { name: readAs('Finalise PRD-0008') })
    await within(dialog).findByRole('option', { name: 'Main Store' })
    fireEvent.change(within(dialog).getByLabelText('Bread loaf actual output (Pcs)'), { target: { value: '9.5' } })
    fireEvent.click(within(dialog).getByRole('button', { name: 'Finalise production' }))
    await screen.findByText('Production finalized.')
    expect(screen.queryByText('Only a production batch in progress can be finalized.')).toBeNull()
    expect(screen.queryByRole('button', { name: readAs('Finalise PRD-0008') })).toBeNull()
    expect(data.finalisations).toHaveLength(1)
  })

  it('takes the output fields from the batch record when the list carries no items', async () => {
    const fake: { data?: ProductionData } = {}
    const inProgress = (data: ProductionData) => { data.batches.push({ ...data.batches[0], id: 8, batchNo: 'PRD-0008', statusId: 1, status: 'InProgress' }) }
    fake.data = show(ProductionsScreen, inProgress, http.get(at('/production'), () => HttpResponse.json({ success: true, data: fake.data?.batches.map((batch) => ({ ...batch, items: [] })) })))
    fireEvent.click(await screen.findByRole('button', { name: readAs('Finalise PRD-0008') }))
    const dialog = await screen.findByRole('dialog', { name: readAs('Finalise PRD-0008') })
    expect(await within(dialog).findByLabelText('Bread loaf actual output (Pcs)')).toHaveProperty('value', '20')
  })

  it('shows the service\'s refusal of a finalise in the dialog', async () => {
    show(ProductionsScreen, (fake) => { fake.batches.push({ ...fake.batches[0], id: 8, batchNo: 'PRD-0008', statusId: 1, status: 'InProgress' }) })
    service.use(http.post(at('/production/8/finalize'), () => HttpResponse.json({ status: 409, title: 'Not enough stock in the store.' }, { status: 409, headers: { 'Content-Type': 'application/problem+json' } })))
    fireEvent.click(await screen.findByRole('button', { name: readAs('Finalise PRD-0008') }))
    const dialog = await screen.findByRole('dialog', { name: readAs('Finalise PRD-0008') })
    await within(dialog).findByRole('option', { name: 'Main Store' })
    fireEvent.click(within(dialog).getByRole('button', { name: 'Finalise production' }))
    await within(dialog).findByText('Not enough stock in the store.')
  })

  it('cancels a pending batch after the question, and views a batch with its items', async () => {
    const data = show(ProductionsScreen, (fake) => { fake.batches.push({ ...fake.batches[0], id: 8, batchNo: 'PRD-0008', statusId: 0, status: 'Pending' }) })
    fireEvent.click(await screen.findByRole('button', { name: readAs('Cancel PRD-0008') }))
    const question = await screen.findByRole('alertdialog', { name: 'Cancel production batch' })
    expect(within(question).getByText(readAs('Cancel PRD-0008? No stock has been issued while it is pending.'))).toBeTruthy()
    fireEvent.click(within(question).getByRole('button', { name: 'Cancel batch' }))
    await screen.findByText('Production batch cancelled.')
    expect(data.batches[1].statusId).toBe(3)
    fireEvent.click(screen.getByRole('button', { name: readAs('View PRD-0007') }))
    const view = await screen.findByRole('dialog', { name: 'Production PRD-0007' })
    expect(within(view).getByRole('row', { name: 'Output BRD-L Bread loaf 20 Pcs 19 Pcs' })).toBeTruthy()
    expect(within(view).getByRole('row', { name: 'Material FLR Flour 7.5 Kg 7.5 Kg' })).toBeTruthy()
  })

  it.each([
    {
      case: 'recorded, its reply lost: the batch read back shows it cancelled',
      dropped: (fake: ProductionData) => { fake.dropReplies.push('POST /production/:id/cancel') },
      lost: [] as HttpHandler[],
      posts: 1,
    },
    {
      case: 'lost on its way: read back still pending, pressed again it goes once more',
      dropped: () => undefined,
      lost: [http.post(at('/production/8/cancel'), () => HttpResponse.error(), { once: true })],
      posts: 2,
    },
  ])('a cancel $case; one cancellation', async ({ dropped, lost, posts }) => {
    let sent = 0
    const counted = http.post(at('/production/8/cancel'), () => { sent += 1 })
    const data = show(ProductionsScreen, (fake) => { fake.batches.push({ ...fake.batches[0], id: 8, batchNo: 'PRD-0008', statusId: 0, status: 'Pending' }); dropped(fake) }, counted, ...lost)
    const cancel = async () => {
      fireEvent.click(await screen.findByRole('button', { name: readAs('Cancel PRD-0008') }))
      fireEvent.click(within(await screen.findByRole('alertdialog', { name: 'Cancel production batch' })).getByRole('button', { name: 'Cancel batch' }))
    }
    await cancel()
    if (posts === 1) {
      await screen.findByText('No answer came back, but the service holds it. It was recorded. Production batch cancelled.')
    } else {
      await screen.findByText('No answer came back, and what the service holds does not show it: it was not recorded. Retry sends exactly the same again.')
      expect(data.batches[1].statusId).toBe(0)
      await cancel()
      await screen.findByText('Production batch cancelled.')
    }
    expect(screen.queryByRole('button', { name: readAs('Cancel PRD-0008') })).toBeNull()
    expect(data.batches[1].statusId).toBe(3)
    expect(sent).toBe(posts)
  })

  it('says so when another batch is cancelled while a cancel without an answer is held', async () => {
    const data = show(ProductionsScreen, (fake) => {
      for (const id of [8, 9]) fake.batches.push({ ...fake.batches[0], id, batchNo: `PRD-000${String(id)}`, statusId: 0, status: 'Pending' })
    }, http.post(at('/production/8/cancel'), () => HttpResponse.error(), { once: true }))
    const cancel = async (batchNo: string) => {
      fireEvent.click(await screen.findByRole('button', { name: readAs(`Cancel ${batchNo}`) }))
      fireEvent.click(within(await screen.findByRole('alertdialog', { name: 'Cancel production batch' })).getByRole('button', { name: 'Cancel batch' }))
    }
    await cancel('PRD-0008')
    await screen.findByText('No answer came back, and what the service holds does not show it: it was not recorded. Retry sends exactly the same again.')
    await cancel('PRD-0009')
    await screen.findByText('This was sent without an answer and may already be recorded. Retry it unchanged, or start again to send a changed one.')
    expect(data.batches.map((batch) => batch.statusId)).toEqual([2, 0, 0])
  })

  it('offers each step only in the status it starts from', async () => {
    show(ProductionsScreen, (fake) => {
      fake.batches = [0, 1, 2, 3].map((statusId) => ({ ...fake.batches[0], id: 10 + statusId, batchNo: `PRD-001${String(statusId)}`, statusId, status: ['Pending', 'InProgress', 'Complete', 'Cancelled'][statusId] }))
    })
    await screen.findByRole('cell', { name: 'PRD-0010' })
    const offered = (batchNo: string) => within(screen.getByRole('row', { name: new RegExp(batchNo) })).getAllByRole('button').map((button) => button.textContent)
    expect([0, 1, 2, 3].map((statusId) => offered(`PRD-001${String(statusId)}`))).toEqual([['View', 'Start', 'Cancel'], ['View', 'Finalise'], ['View'], ['View']])
  })

  it.each([
    { step: 'Start', dialog: 'Start PRD-0008', submit: 'Start production', statusId: 0, path: '/production/8/start' },
    { step: 'Finalise', dialog: 'Finalise PRD-0008', submit: 'Finalise production', statusId: 1, path: '/production/8/finalize' },
  ])('a $step refused without the service\'s words says "Unable to update the production batch."', async ({ step, dialog: title, submit, statusId, path }) => {
    show(ProductionsScreen, (fake) => { fake.batches.push({ ...fake.batches[0], id: 8, batchNo: 'PRD-0008', statusId, status: '' }) }, http.post(at(path), () => new HttpResponse(null, { status: 400 })))
    fireEvent.click(await screen.findByRole('button', { name: readAs(`${step} PRD-0008`) }))
    const dialog = await screen.findByRole('dialog', { name: readAs(title) })
    await within(dialog).findByRole('option', { name: 'Main Store' })
    fireEvent.click(within(dialog).getByRole('button', { name: submit }))
    await within(dialog).findByText('Unable to update the production batch.')
  })

  it('says so when the batches cannot be loaded', async () => {
    show(ProductionsScreen, undefined, http.get(at('/production'), () => new HttpResponse(null, { status: 503 })))
    await screen.findByText('Unable to load production batches.')
  })
})
