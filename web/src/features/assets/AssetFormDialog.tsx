import { useState, type ReactNode } from 'react'
import { useQueryClient } from '@tanstack/react-query'
import { Alert } from '../../kit/Alert.tsx'
import { Button } from '../../kit/Button.tsx'
import { Field, Input, Select } from '../../kit/Field.tsx'
import { LoadingButton } from '../../kit/LoadingButton.tsx'
import { Modal } from '../../kit/Modal.tsx'
import { assetBody, assetFormRefusal, LifeUnits, PaymentMethods, type AssetForm } from './assetForm.ts'
import { RecordedNoticeText, recordsReadBack, UnansweredText, UnconfirmedNotice, useWrite, type WriteResult } from '../../shared/attemptKeys/index.ts'
import { assetFailureText, FixedAssetService, registerAsset, updateAsset, type AssetCatalogue, type Choice } from './assetService.ts'
import { assetKeys } from './queryKeys.ts'

const registered = recordsReadBack(
  async (body: Record<string, unknown>) =>
    (await FixedAssetService.list()).filter((asset) => asset.tagNo === body.tagNo && asset.description === body.description && asset.currentValue === body.currentValue).map((asset) => asset.id),
  (id): unknown => id,
  'the fixed-asset register',
)

interface Props {
  assetId: number | null
  initial: AssetForm
  catalogue: AssetCatalogue
  onClose: () => void
  onSaved: (message: string) => void
}

export function AssetFormDialog({ assetId, initial, catalogue, onClose, onSaved }: Props) {
  const [form, setForm] = useState(initial)
  const [error, setError] = useState('')
  const client = useQueryClient()
  // A registration creates an asset and its postings: one key per body. An
  // update moves none, so after no answer the register is shown as it is.
  const write = useWrite<Record<string, unknown>, unknown>({
    endpoint: assetId === null ? registerAsset : updateAsset,
    kind: 'fixed-asset',
    scope: assetId === null ? 'new' : String(assetId),
    send: (body, signal) => (assetId === null ? FixedAssetService.create(body, signal) : FixedAssetService.update(assetId, body, signal)),
    reload: () => client.invalidateQueries({ queryKey: assetKeys.all }),
    // A new asset is known by no key: the register shows whether one with its tag, description and value landed.
    readBack: assetId === null ? registered : undefined,
  })
  const busy = write.busy
  const locked = write.locked
  const kind = form.existing ? 'existing asset' : 'asset purchase'
  const today = new Date().toISOString().slice(0, 10)
  const set = (field: keyof AssetForm) => (event: { target: { value: string } }) => {
    setForm((current) => ({ ...current, [field]: event.target.value }))
  }

  const settle = (result: WriteResult<unknown>): void => {
    if (result.kind === 'confirmed') onSaved(result.recorded === true ? RecordedNoticeText : assetId === null ? 'Asset registered.' : 'Asset updated.')
    if (result.kind === 'refused') setError(assetFailureText(result.error))
    if (result.kind === 'unanswered') setError(UnansweredText)
  }
  const save = async (): Promise<void> => {
    if (locked) return
    const refusal = assetFormRefusal(form)
    setError(refusal ?? '')
    if (refusal !== null) return
    settle(await write.submit(assetBody(form)))
  }
  const close = (): void => {
    write.cancel()
    onClose()
  }

  const input = (label: string, field: keyof AssetForm, type = 'text', extra: Record<string, unknown> = {}): ReactNode => (
    <Field label={label}>{({ id }) => <Input id={id} type={type} value={String(form[field])} disabled={locked} onChange={set(field)} {...extra} />}</Field>
  )
  const select = (label: string, field: keyof AssetForm, choices: readonly { value: string | number; label: string }[]): ReactNode => (
    <Field label={label}>
      {({ id }) => (
        <Select id={id} value={String(form[field])} disabled={locked} onChange={set(field)}>
          <option value="">Select…</option>
          {choices.map((choice) => (
            <option key={choice.value} value={choice.value}>
              {choice.label}
            </option>
          ))}
        </Select>
      )}
    </Field>
  )
  const options = (choices: readonly Choice[]) => choices.map((choice) => ({ value: choice.id, label: choice.description }))

  return (
    <Modal
      open
      onClose={close}
      closable={!busy}
      width="lg"
      title={`${assetId === null ? 'Add' : 'Edit'} ${kind}`}
      footer={
        <>
          <Button onClick={close} disabled={busy}>
            Cancel
          </Button>
          <LoadingButton loading={busy} loadingText="Saving…" disabled={locked} onClick={() => void save()}>
            {assetId === null ? 'Register asset' : 'Save changes'}
          </LoadingButton>
        </>
      }
    >
      <div className="asset-form">
        <fieldset>
          <legend>Asset details</legend>
          {input('Description', 'description', 'text', { maxLength: 250 })}
          {input('Asset tag', 'tagNo', 'text', { maxLength: 50 })}
          {input('Purchase date', 'purchaseDate', 'date', { max: today })}
          {input('Depreciation start', 'startDate', 'date')}
        </fieldset>
        <fieldset>
          <legend>Valuation and depreciation</legend>
          {input(form.existing ? 'Current value' : 'Purchase value', 'currentValue', 'number', { min: 0.01, step: 0.01 })}
          {input('Scrap value', 'scrapValue', 'number', { min: 0, step: 0.01 })}
          {input('Useful life', 'usefulLife', 'number', { min: 1, step: 1 })}
          {select('Useful life unit', 'usefulLifeUnit', LifeUnits)}
        </fieldset>
        {!form.existing && (
          <fieldset>
            <legend>Purchase payment</legend>
            {input('Amount paid', 'amountPaid', 'number', { min: 0, step: 0.01 })}
            {Number(form.amountPaid) > 0 && (
              <>
                {input('Payment date', 'paymentDate', 'date', { max: today })}
                {select('Payment method', 'paymentModeId', PaymentMethods)}
                {select('Payment account', 'paymentAccountId', options(catalogue.paymentAccounts))}
                {input('Payment reference', 'paymentReference', 'text', { maxLength: 150 })}
              </>
            )}
          </fieldset>
        )}
        <fieldset>
          <legend>Category and accounts</legend>
          {select('Category', 'categoryId', options(catalogue.categories))}
          {select('Fixed asset account', 'assetAccountId', options(catalogue.assetAccounts))}
          {select('Depreciation account', 'depreciationAccountId', options(catalogue.depreciationAccounts))}
        </fieldset>
        <fieldset>
          <legend>Supplier</legend>
          {select('Vendor', 'supplierId', options(catalogue.suppliers))}
        </fieldset>
        {error !== '' && <Alert tone="danger">{error}</Alert>}
        <UnconfirmedNotice write={write} onRetry={() => void write.retry().then(settle)} />
      </div>
    </Modal>
  )
}
