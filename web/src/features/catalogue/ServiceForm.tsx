import { useMemo, useState } from 'react'
import { RefreshCw, X } from 'lucide-react'
import { IconButton } from '../../kit/Button.tsx'
import { Card } from '../../kit/Card.tsx'
import { TextField } from '../../kit/Field.tsx'
import { ChoiceField } from './ChoiceField.tsx'
import { FormPage } from './FormPage.tsx'
import { RecordPicker } from '../../kit/RecordPicker.tsx'
import { useSingleFlight } from '../../kit/singleFlight.ts'
import { showToast } from '../../kit/toastStore.ts'
import { generateProductCode } from './productCode.ts'
import { servicePayload } from './productPayload.ts'
import { reloadCatalogue, useClassification, useProducts, useProductWrites } from './productQueries.ts'
import type { ServiceItem } from './productRecords.ts'
import { ServiceCatalogueService } from './serviceCatalogueService.ts'
import { leastQuantity, validateService, type ServiceErrors, type ServiceFormValues } from './serviceValidation.ts'
import { isolatedText } from '../../kit/isolatedText.ts'
import { Checkbox } from '../../kit/Checkbox.tsx'

const valuesOf = (service?: ServiceItem): ServiceFormValues => ({
  code: service?.code ?? '',
  description: service?.description ?? '',
  departmentId: service?.departmentId ? String(service.departmentId) : '',
  cost: String(service?.cost ?? 0),
  price: String(service?.price ?? 0),
  active: service?.active ?? true,
  taxable: service?.taxable ?? false,
  online: service?.online ?? false,
  products: (service?.products ?? []).map((product) => ({ ...product, quantity: String(product.quantity) })),
})

// New Service (no `service`) or Edit Service.
export function ServiceForm({ service, onDone }: { service?: ServiceItem; onDone: () => void }) {
  const [values, setValues] = useState(() => valuesOf(service))
  const [errors, setErrors] = useState<ServiceErrors>({})
  const [failure, setFailure] = useState<string | null>(null)
  const writes = useProductWrites()
  const flight = useSingleFlight()
  const departments = useClassification('departments')
  const products = useProducts(false)
  const attachable = useMemo(() => (products.data ?? []).filter((product) => product.active && !values.products.some((attached) => attached.productId === product.id)), [products.data, values.products])
  // A field the user changes loses its stale error.
  const set = (patch: Partial<ServiceFormValues>) => {
    setValues((current) => ({ ...current, ...patch }))
    setErrors((current) => Object.fromEntries(Object.entries(current).filter(([field]) => !(field in patch))))
  }
  const save = async () => {
    const found = validateService(values)
    setErrors(found)
    if (Object.keys(found).length > 0) return
    const body = servicePayload({
      ...values,
      products: values.products.map((product) => ({ productId: product.productId, quantity: Math.max(leastQuantity(product.allowFractions), Number(product.quantity) || 0) })),
    })
    const outcome = await flight.start(
      {
        run: () => (service ? ServiceCatalogueService.updateService(service.id, body) : ServiceCatalogueService.createService(body)),
        reload: () => reloadCatalogue(writes.client),
        success: () => `"${isolatedText(body.description)}" saved.`,
        failure: 'Unable to save service',
      },
      { quiet: true },
    )
    if (outcome.kind === 'failed') setFailure('Unable to save service')
    else if (outcome.kind !== 'ignored') {
      showToast(outcome.kind === 'done' ? outcome.message : `${outcome.message} ${outcome.warning}`, outcome.kind === 'done' ? 'success' : 'warning')
      onDone()
    }
  }
  return (
    <FormPage title={service ? 'Edit Service' : 'New Service'} failure={failure} busy={flight.busy} submitLabel={'Save Service'} onCancel={onDone} onSubmit={() => void save()}>
        <Card title="Details">
          <TextField label="Code" maxLength={20} value={values.code} error={errors.code} onChange={(event) => { set({ code: event.target.value }) }} trailing={<IconButton icon={<RefreshCw size={14} />} label="Generate code" onClick={() => { set({ code: generateProductCode() }) }} />} />
          <TextField label="Description" maxLength={150} value={values.description} error={errors.description} onChange={(event) => { set({ description: event.target.value }) }} />
          <ChoiceField label="Department" empty="Choose a department" value={values.departmentId} error={errors.departmentId} options={departments.data ?? []} onChange={(departmentId) => { set({ departmentId }) }} />
          <TextField label="Cost" type="number" value={values.cost} error={errors.cost} onChange={(event) => { set({ cost: event.target.value }) }} />
          <TextField label="Price" type="number" value={values.price} error={errors.price} onChange={(event) => { set({ price: event.target.value }) }} />
          {(['active', 'taxable', 'online'] as const).map((flag) => (
            <Checkbox key={flag} checked={values[flag]} onChange={(event) => { set({ [flag]: event.target.checked }) }} label={flag === 'active' ? 'Active' : flag === 'taxable' ? 'Taxable' : 'Online'} />
          ))}
        </Card>
        <Card title="Attached products">
          <p className="catalogue-sub">Products are deducted when this service is sold.</p>
          {values.products.map((product, index) => (
            <div key={product.productId} className="catalogue-ratio">
              <span>{product.description}</span>
              <TextField
                label="Quantity"
                type="number"
                min={leastQuantity(product.allowFractions)}
                step={product.allowFractions ? 0.001 : 1}
                value={product.quantity}
                onChange={(event) => { set({ products: values.products.map((entry, at) => (at === index ? { ...entry, quantity: event.target.value } : entry)) }) }}
              />
              <IconButton icon={<X size={14} />} label={`Remove ${isolatedText(product.description)}`} onClick={() => { set({ products: values.products.filter((_, at) => at !== index) }) }} />
            </div>
          ))}
          <RecordPicker
            label="Products to attach"
            records={attachable}
            limit={100}
            keyOf={(product) => product.id}
            labelOf={(product) => product.description}
            detailOf={(product) => product.code}
            searchTextOf={(product) => product.code}
            onPick={(product) => { set({ products: [...values.products, { productId: product.id, code: product.code, description: product.description, quantity: '1', allowFractions: product.allowFractions }] }) }}
          />
        </Card>
    </FormPage>
  )
}
