import { envelope, type FakeRoute } from '../../test/fakeRoute.ts'

// The customer calls of the fake business service: the rows the service would
// send, and whether it answers at all.
export interface CustomerData {
  fields: string[]
  rows: unknown[][]
  coupons: Record<string, unknown>[]
  unavailable: boolean
}

export const customerData = (): CustomerData => ({ fields: ['Id', 'FullName'], rows: [[1, 'A']], coupons: [], unavailable: false })

const down = { status: 503 }

export const customerRoutes: FakeRoute<CustomerData>[] = [
  { method: 'GET', path: '/sales/customers', answer: (data) => (data.unavailable ? down : { status: 200, body: { fields: data.fields, data: data.rows } }) },
  {
    method: 'GET',
    path: '/sales/customers/:id',
    answer: (data, { params }) => ({ status: 200, body: { fields: data.fields, data: data.rows.filter((row) => String(row[0]) === params.id) } }),
  },
  {
    method: 'POST',
    path: '/customers',
    answer: (data, { body }) => {
      if (typeof body.firstName !== 'string' || body.firstName === '') return { status: 400, body: { errors: { firstName: ['First name is required'] } } }
      const id = data.rows.length + 1
      data.rows.push([id, [body.firstName, typeof body.lastName === 'string' ? body.lastName : ''].join(' ').trim()])
      return { status: 201, body: { value: { ...body, id } } }
    },
  },
  { method: 'GET', path: '/sales/coupons/pending-notifications', answer: (data) => envelope(data.coupons) },
]
