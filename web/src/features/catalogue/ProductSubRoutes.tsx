import { Navigate, Route, Routes, useLocation, useNavigate, useParams } from 'react-router-dom'
import { Button } from '../../kit/Button.tsx'
import { StateMessage } from '../../kit/StateMessage.tsx'
import { describeError } from '../../platform/api/describeError.ts'
import { useSettings } from '../../platform/settings/useSettings.ts'
import { AttributesScreen } from './AttributesScreen.tsx'
import { BrandScreen } from './BrandScreen.tsx'
import { ProductDetailScreen } from './ProductDetailScreen.tsx'
import { ProductForm } from './ProductForm.tsx'
import { ServiceForm } from './ServiceForm.tsx'
import { useProduct, useService } from './productQueries.ts'
import type { CatalogueAccess } from './catalogueAccess.ts'
import { VariantWizard } from './VariantWizard.tsx'

interface Shared {
  // The list page the sub-pages are mounted under.
  base: string
  access: CatalogueAccess
  money: (amount: number) => string
}

function EditRoute({ base, onDone }: { base: string; onDone: () => void }) {
  const id = Number(useParams().id)
  const location = useLocation()
  const detail = useProduct(id)
  // An edit opened without its product (a typed address) shows the detail instead.
  if ((location.state as { product?: unknown } | null)?.product === undefined) return <Navigate to={`${base}/details/${String(id)}`} replace />
  if (detail.isLoading) return <StateMessage kind="empty" title="Loading product…" />
  if (!detail.data) return <StateMessage kind="failed" title="Failed to load product details" />
  return <ProductForm product={detail.data} onDone={onDone} />
}

// The service's own record: the list rows carry no attached products, and a
// form filled from them would save the service without its products.
function ServiceRoute({ onDone }: { onDone: () => void }) {
  const id = Number(useParams().id)
  const service = useService(id)
  if (service.isLoading) return <StateMessage kind="empty" title="Loading service…" />
  if (!service.data) return <StateMessage kind="failed" title={describeError(service.error, 'Failed to load the service')} action={<Button onClick={() => void service.refetch()}>Retry</Button>} />
  return <ServiceForm service={service.data} onDone={onDone} />
}

function DetailRoute({ base, access, money }: Shared) {
  const id = Number(useParams().id)
  const navigate = useNavigate()
  return <ProductDetailScreen id={id} access={access} money={money} onEdit={() => { navigate(`${base}/edit/${String(id)}`, { state: { product: id, from: `${base}/details/${String(id)}` } }) }} />
}

function BrandRoute({ base, access, money }: Shared) {
  const id = Number(useParams().id)
  const navigate = useNavigate()
  const here = `${base}/brand/${String(id)}`
  return (
    <BrandScreen
      id={id}
      access={access}
      money={money}
      onOpen={(path) => {
        navigate(`${base}/${path}`, { state: path.startsWith('edit/') ? { product: Number(path.slice(5)), from: here } : { from: here } })
      }}
    />
  )
}

// The wizard returns to the brand it made or added to, else to where it was opened.
function VariantsRoute({ base, back }: { base: string; back: () => void }) {
  const { brandId } = useParams()
  const navigate = useNavigate()
  return <VariantWizard key={brandId ?? 'new'} brandId={brandId === undefined ? null : Number(brandId)} onDone={(made) => { if (made === null) back(); else navigate(`${base}/brand/${String(made)}`, { replace: true }) }} />
}

// The catalogue's pages under a list page: the products page's own, and the
// stock list's, which offers the same pages under its address.
// Leaving a page returns to where it was opened, else to the list.
export function ProductSubRoutes({ base, access }: Omit<Shared, 'money'>) {
  const { formatCurrency } = useSettings()
  const navigate = useNavigate()
  const location = useLocation()
  const money = (amount: number) => formatCurrency(amount)
  const back = () => {
    const from = (location.state as { from?: unknown } | null)?.from
    navigate(typeof from === 'string' ? from : base)
  }
  return (
    <Routes>
      <Route path="create" element={<ProductForm onDone={back} />} />
      <Route path="edit/:id" element={<EditRoute base={base} onDone={back} />} />
      <Route path="details/:id" element={<DetailRoute base={base} access={access} money={money} />} />
      <Route path="brand/:id" element={<BrandRoute base={base} access={access} money={money} />} />
      <Route path="attributes" element={<AttributesScreen onBack={back} />} />
      <Route path="variants" element={<VariantsRoute base={base} back={back} />} />
      <Route path="variants/:brandId" element={<VariantsRoute base={base} back={back} />} />
      <Route path="services/create" element={<ServiceForm onDone={back} />} />
      <Route path="services/:id" element={<ServiceRoute onDone={back} />} />
      <Route path="*" element={null} />
    </Routes>
  )
}
