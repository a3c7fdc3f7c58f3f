import { useState } from 'react'
import { RefreshCw } from 'lucide-react'
import { IconButton } from '../../kit/Button.tsx'
import { Card } from '../../kit/Card.tsx'
import { Field, Select, TextArea, TextField } from '../../kit/Field.tsx'
import { ChoiceField } from './ChoiceField.tsx'
import { useExpenseCategories, useTagChoices } from './choiceQueries.ts'
import { InlineCreateDialog, type InlineKind } from './InlineCreateDialog.tsx'
import { TagItemsField } from './TagItemsField.tsx'
import { withTagItems } from './tagRecords.ts'
import { FormPage } from './FormPage.tsx'
import { useSingleFlight } from '../../kit/singleFlight.ts'
import { showToast } from '../../kit/toastStore.ts'
import { generateProductCode } from './productCode.ts'
import { productPayload } from './productPayload.ts'
import { reloadCatalogue, useClassification, useProductWrites } from './productQueries.ts'
import type { ProductDetail } from './productRecords.ts'
import { NewProductValues, validateProduct, withDerivedPrice, type ProductErrors, type ProductFormValues } from './productValidation.ts'
import { isolatedText } from '../../kit/isolatedText.ts'
import { Checkbox } from '../../kit/Checkbox.tsx'

const valuesOf = (product: ProductDetail): ProductFormValues => ({
  code: product.code,
  description: product.description,
  genericName: product.genericName,
  productDetails: product.productDetails,
  price: String(product.price),
  cost: String(product.costPrice),
  markup: String(product.markup),
  reorderLevel: String(product.reorderLevel),
  orderQuantity: String(product.orderQuantity),
  recurringQty: String(product.recurringQty),
  unit: product.unit,
  categoryId: product.categoryId ? String(product.categoryId) : '',
  manufacturerId: product.manufacturerId ? String(product.manufacturerId) : '',
  allowFractions: product.allowFractions,
  taxable: product.taxable,
  watched: product.watched,
  online: product.online,
  rawMaterial: product.rawMaterial,
  produce: product.produce,
})

const Flags: readonly { key: 'allowFractions' | 'taxable' | 'watched' | 'online' | 'rawMaterial' | 'produce'; label: string }[] = [
  { key: 'taxable', label: 'Item is taxable' },
  { key: 'watched', label: 'Item will require Approval' },
  { key: 'online', label: 'Item will be sold Online' },
  { key: 'produce', label: 'Item is Produced in-house' },
  { key: 'rawMaterial', label: 'Item is a raw material' },
  { key: 'allowFractions', label: 'Allow fractional quantities' },
]

// New Product (no `product`) or Edit Product; the pricing card only when creating.
// `onSaved` hears the saved product's code: a create's answer carries no id.
export function ProductForm({ product, onDone, onSaved }: { product?: ProductDetail; onDone: () => void; onSaved?: (code: string) => void }) {
  const creating = product === undefined
  const [values, setValues] = useState<ProductFormValues>(product ? valuesOf(product) : NewProductValues)
  const [errors, setErrors] = useState<ProductErrors>({})
  const [failure, setFailure] = useState<string | null>(null)
  const [tagItemIds, setTagItemIds] = useState<readonly number[]>(product?.tagItemIds ?? [])
  const [expenseCategoryId, setExpenseCategoryId] = useState(product?.expenseCategoryId ? String(product.expenseCategoryId) : '')
  const [adding, setAdding] = useState<InlineKind | null>(null)
  const tagChoices = useTagChoices()
  const expenseCategories = useExpenseCategories()
  const writes = useProductWrites()
  const flight = useSingleFlight()
  const categories = useClassification('categories')
  const manufacturers = useClassification('manufacturers')
  const set = (patch: Partial<ProductFormValues>, derive = false) => {
    setValues((current) => (derive ? withDerivedPrice({ ...current, ...patch }) : { ...current, ...patch }))
  }
  const save = async () => {
    const found = validateProduct(values, creating)
    setErrors(found)
    if (Object.keys(found).length > 0) return
    setFailure(null)
    // The brand travels back unchanged: an edit must not take a variant out of its brand.
    const payload = productPayload({ ...values, tagItemIds, expenseCategoryId, brandId: product?.brandId ?? null })
    const outcome = await flight.start(
      {
        run: () => (product ? writes.update.mutateAsync({ id: product.id, payload }) : writes.create.mutateAsync(payload)),
        reload: () => reloadCatalogue(writes.client),
        success: () => (creating ? `"${isolatedText(payload.description)}" created.` : `"${isolatedText(payload.description)}" saved.`),
        failure: 'An unexpected error occurred',
      },
      { quiet: true },
    )
    if (outcome.kind === 'failed') setFailure(outcome.message)
    else if (outcome.kind !== 'ignored') {
      showToast(outcome.kind === 'done' ? outcome.message : `${outcome.message} ${outcome.warning}`, outcome.kind === 'done' ? 'success' : 'warning')
      onSaved?.(payload.code)
      onDone()
    }
  }
  const text = (key: keyof ProductFormValues, label: string, extra: Record<string, unknown> = {}) => (
    <TextField label={label} value={String(values[key])} error={errors[key]} onChange={(event) => { set({ [key]: event.target.value }) }} {...extra} />
  )
  return (
    <FormPage title={creating ? 'New Product' : 'Edit Product'} failure={failure} busy={flight.busy} submitLabel={creating ? 'Create Product' : 'Save Changes'} onCancel={onDone} onSubmit={() => void save()}>
        <Card title="Details">
          {text('code', 'Code', {
            trailing: <IconButton icon={<RefreshCw size={14} />} label="Generate code" onClick={() => { set({ code: generateProductCode() }) }} />,
          })}
          {text('description', 'Description')}
          {text('genericName', 'Generic Name')}
          {text('unit', 'Unit')}
          <ChoiceField label="Category" empty="Choose a category" value={values.categoryId} error={errors.categoryId} options={categories.data ?? []} onChange={(categoryId) => { set({ categoryId }) }} onAdd={() => { setAdding('category') }} />
          <ChoiceField label="Manufacturer" empty="Choose a manufacturer" value={values.manufacturerId} error={errors.manufacturerId} options={manufacturers.data ?? []} onChange={(manufacturerId) => { set({ manufacturerId }) }} onAdd={() => { setAdding('manufacturer') }} />
          <Field label="Expense Category">
            {({ id }) => (
              <Select id={id} value={expenseCategoryId} onChange={(event) => { setExpenseCategoryId(event.target.value) }}>
                <option value="">None</option>
                {(expenseCategories.data ?? []).map((entry) => (
                  <option key={entry.id} value={String(entry.id)}>
                    {entry.description}
                  </option>
                ))}
              </Select>
            )}
          </Field>
          <Field label="Product Details">
            {({ id }) => <TextArea id={id} maxLength={5000} value={values.productDetails} onChange={(event) => { set({ productDetails: event.target.value }) }} />}
          </Field>
        </Card>
        <div className="catalogue-form-side">
          {creating && (
            <Card title="Pricing">
              <TextField label="Cost" type="number" value={values.cost} onChange={(event) => { set({ cost: event.target.value }, true) }} />
              <TextField label="Markup %" type="number" value={values.markup} onChange={(event) => { set({ markup: event.target.value }, true) }} />
              {text('price', 'Price', { type: 'number' })}
            </Card>
          )}
          <Card title="Stock">
            {text('reorderLevel', 'Reorder Level', { type: 'number' })}
            {text('orderQuantity', 'Order Quantity', { type: 'number' })}
            {text('recurringQty', 'Refill Qty (days)', { type: 'number' })}
          </Card>
          {tagChoices.tags.length > 0 && (
            <Card title="Attributes">
              {tagChoices.tags.map((tag) => (
                <TagItemsField key={tag.id} tag={tag} chosen={tagItemIds.filter((id) => tag.items.some((item) => item.id === id))} onChange={(chosen) => { setTagItemIds((current) => withTagItems(current, tag, chosen)) }} />
              ))}
            </Card>
          )}
          <Card title="Properties">
            {Flags.map((flag) => (
              <Checkbox key={flag.key} checked={values[flag.key]} onChange={(event) => { set({ [flag.key]: event.target.checked }) }} label={flag.label} />
            ))}
          </Card>
        </div>
        {adding && <InlineCreateDialog kind={adding} onClose={() => { setAdding(null) }} onCreated={(id) => { set(adding === 'category' ? { categoryId: String(id) } : { manufacturerId: String(id) }) }} />}
    </FormPage>
  )
}
