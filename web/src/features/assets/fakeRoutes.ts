import { envelope, problem, unlessDropped, type FakeRoute } from '../../test/fakeRoute.ts'
import { catalogueMoneyAccounts } from '../../test/business/moneyAccounts.ts'

interface FakeAsset {
  id: number
  body: Record<string, unknown>
  approved: boolean
}

// The fixed-asset register of the fake business service. Approving posts the
// due entries and locks the asset: editing or deleting it is then refused.
// `approvals` records every approval; `dropReplies` names routes
// ("POST /fixed-assets/:id/approve") whose next answer is lost after the change.
export interface AssetData {
  assets: FakeAsset[]
  categories: { id: number; description: string }[]
  dueEntries: number
  approvals: number[]
  dropReplies: string[]
}

export const assetData = (): AssetData => ({
  assets: [],
  categories: [
    { id: 1, description: 'General' },
    { id: 2, description: 'Vehicles' },
  ],
  dueEntries: 1,
  approvals: [],
  dropReplies: [],
})

const row = (data: AssetData, asset: FakeAsset) => ({
  id: asset.id,
  tagNo: asset.body.tagNo,
  description: asset.body.description,
  categoryId: asset.body.categoryId,
  category: data.categories.find((entry) => entry.id === asset.body.categoryId)?.description ?? '',
  supplier: 'Bayo Stores',
  purchaseDate: asset.body.purchaseDate,
  currentValue: asset.body.currentValue,
  status: asset.approved ? 'Approved' : 'In progress',
  approved: asset.approved,
})

const Locked = 'Approved assets can no longer be edited or deleted.'

export const assetRoutes: FakeRoute<AssetData>[] = [
  {
    method: 'GET',
    path: '/fixed-assets/catalogue',
    answer: (data) =>
      envelope({
        categories: data.categories,
        suppliers: [{ id: 19, description: 'Bayo Stores' }],
        assetAccounts: [{ id: 30, description: 'Furniture and fittings' }],
        depreciationAccounts: [{ id: 31, description: 'Depreciation expense' }],
        paymentAccounts: catalogueMoneyAccounts(),
        capabilities: { manageAssets: true, approve: true, manageCategories: true },
      }),
  },
  { method: 'GET', path: '/fixed-assets', answer: (data) => envelope(data.assets.map((asset) => row(data, asset))) },
  {
    method: 'GET',
    path: '/fixed-assets/:id',
    answer: (data, { params }) => {
      const asset = data.assets.find((entry) => String(entry.id) === params.id)
      if (!asset) return problem(404, 'Asset not found.')
      return envelope({
        ...row(data, asset),
        ...asset.body,
        amount: asset.body.currentValue,
        scheduleCount: asset.body.usefulLifeDays,
        assetAccount: 'Furniture and fittings',
        depreciationAccount: 'Depreciation expense',
        approvedBy: asset.approved ? 'ada' : '',
        approvedOn: asset.approved ? '2026-12-16' : '',
        // The first `dueEntries` months are due, and posted once approved.
        schedule: Array.from({ length: data.dueEntries + 1 }, (_, index) => ({
          id: index + 1,
          date: new Date(Date.UTC(2026, 11 + index + 1, 0)).toISOString().slice(0, 10),
          amount: 100,
          journalId: asset.approved && index < data.dueEntries ? 9100 + index : null,
        })),
      })
    },
  },
  {
    method: 'POST',
    path: '/fixed-assets',
    answer: (data, { body }) => {
      const id = data.assets.length + 1
      data.assets.push({ id, body, approved: false })
      return envelope(id)
    },
  },
  {
    method: 'PUT',
    path: '/fixed-assets/:id',
    answer: (data, { params, body }) => {
      const asset = data.assets.find((entry) => String(entry.id) === params.id)
      if (!asset) return problem(404, 'Asset not found.')
      if (asset.approved) return { status: 400, body: { success: false, message: Locked, errors: [Locked] } }
      asset.body = body
      return envelope(asset.id)
    },
  },
  {
    method: 'DELETE',
    path: '/fixed-assets/:id',
    answer: (data, { params }) => {
      const asset = data.assets.find((entry) => String(entry.id) === params.id)
      if (asset?.approved) return { status: 400, body: { success: false, message: Locked, errors: [Locked] } }
      data.assets = data.assets.filter((entry) => entry !== asset)
      return unlessDropped(data.dropReplies, 'DELETE /fixed-assets/:id', envelope(true))
    },
  },
  {
    method: 'POST',
    path: '/fixed-assets/:id/approve',
    answer: (data, { params }) => {
      const asset = data.assets.find((entry) => String(entry.id) === params.id)
      if (!asset) return problem(404, 'Asset not found.')
      asset.approved = true
      data.approvals.push(asset.id)
      return unlessDropped(data.dropReplies, 'POST /fixed-assets/:id/approve', envelope(data.dueEntries))
    },
  },
  {
    method: 'POST',
    path: '/fixed-assets/categories',
    answer: (data, { body }) => {
      const id = Math.max(...data.categories.map((entry) => entry.id)) + 1
      data.categories.push({ id, description: String(body.description) })
      return envelope(id)
    },
  },
]
