// Pre-sales, pro-forma invoices and layaways kept by the fake service.

export interface FakeInvoice {
  id: number
  code: string
  typeId: number
  storeId: unknown
  completed: boolean
  request: Record<string, unknown>
}

export interface FakeLayaway {
  id: number
  code: string
  source: number
  uniqueReference: string | null
  request: Record<string, unknown>
}

export interface Documents {
  invoices: FakeInvoice[]
  layaways: FakeLayaway[]
  addInvoice: (request: Record<string, unknown>, typeId: number) => FakeInvoice
  saveLayaway: (request: Record<string, unknown>, source: number, id: number | null) => FakeLayaway | null
}

export function createDocuments(): Documents {
  const invoices: FakeInvoice[] = []
  const layaways: FakeLayaway[] = []
  return {
    invoices,
    layaways,
    addInvoice(request, typeId) {
      const id = invoices.length + 1
      const invoice = { id, code: `${typeId === 1 ? 'PS' : 'PF'}${String(id).padStart(4, '0')}`, typeId, storeId: request.storeId, completed: false, request }
      invoices.push(invoice)
      return invoice
    },
    saveLayaway(request, source, id) {
      if (id !== null) {
        const held = layaways.find((layaway) => layaway.id === id)
        if (held) held.request = request
        return held ?? null
      }
      const reference = typeof request.uniqueReference === 'string' && request.uniqueReference !== '' ? request.uniqueReference : null
      const repeated = reference === null ? undefined : layaways.find((layaway) => layaway.uniqueReference === reference)
      if (repeated) return repeated
      const layaway = { id: layaways.length + 1, code: `LY${String(layaways.length + 1).padStart(4, '0')}`, source, uniqueReference: reference, request }
      layaways.push(layaway)
      return layaway
    },
  }
}
