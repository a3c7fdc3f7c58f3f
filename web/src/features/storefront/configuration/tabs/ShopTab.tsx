import { useState } from 'react'
import { useQuery } from '@tanstack/react-query'
import { Alert } from '../../../../kit/Alert.tsx'
import { TextField } from '../../../../kit/Field.tsx'
import { orNull } from '../configDocument.ts'
import { ConfigurationQueries } from '../configurationQueries.ts'
import { ChoiceField, Group, SaveButton, Toggle } from '../formParts.tsx'
import { ImageUpload } from '../ImageUpload.tsx'
import { MenuFilterList } from '../MenuFilterList.tsx'
import { menuFiltersOf, sortOptionsOf, type MenuFilter, type SortOption } from '../shopOptions.ts'
import { SortOptionList } from '../SortOptionList.tsx'
import type { StorefrontTabProps } from './storefrontTab.ts'
import { useTabFields } from './useTabFields.ts'

const Banner = [
  ['tagline', 'Tagline'],
  ['bannerTitle', 'Banner title'],
  ['bannerSubtitle', 'Banner subtitle'],
  ['bannerButtonText', 'Banner button text'],
] as const

export function ShopTab({ document, save, saving }: StorefrontTabProps) {
  const available = useQuery(ConfigurationQueries.filters())
  const { fields, set } = useTabFields(document, ['defaultProductView', 'skipHomepage', 'showBanner', 'bannerImageUrl', ...Banner.map(([key]) => key)])
  const [filters, setFilters] = useState<MenuFilter[] | null>(null)
  const [sorts, setSorts] = useState<SortOption[]>(() => sortOptionsOf(document.sortOptionsJson))
  const shownFilters = filters ?? menuFiltersOf(document.menuFiltersJson, available.data ?? [])
  const submit = () => {
    const texts = Object.fromEntries(Banner.map(([key]) => [key, orNull(fields[key])]))
    const menu = available.isSuccess ? { menuFiltersJson: JSON.stringify(shownFilters) } : {}
    void save({ ...fields, ...texts, ...menu, sortOptionsJson: JSON.stringify(sorts) }, 'Shop settings saved')
  }
  return (
    <div className="sf-tab">
      <Group title="Menu filters">
        {available.isPending && <p role="status">Loading filters…</p>}
        {available.isError ? <Alert tone="warning">The available filters could not be loaded; the saved order is kept.</Alert> : <MenuFilterList filters={shownFilters} onChange={setFilters} />}
      </Group>
      <Group title="Sort options">
        <SortOptionList options={sorts} onChange={setSorts} />
      </Group>
      <Group title="Products and home page">
        <ChoiceField label="Default product view" value={fields.defaultProductView} onChange={(next) => { set('defaultProductView', next) }} options={[{ value: 'grid', label: 'Grid' }, { value: 'list', label: 'List' }]} />
        <Toggle label="Skip the home page" checked={fields.skipHomepage} onChange={(next) => { set('skipHomepage', next) }} />
        <Toggle label="Show the banner" checked={fields.showBanner} onChange={(next) => { set('showBanner', next) }} />
        <div className="sf-grid">
          {Banner.map(([key, label]) => <TextField key={key} label={label} value={fields[key] ?? ''} onChange={(event) => { set(key, event.target.value) }} />)}
        </div>
        <ImageUpload label="Banner image" assetType="banner" url={fields.bannerImageUrl} onChange={(url) => { set('bannerImageUrl', url) }} />
      </Group>
      <SaveButton busy={saving} onClick={submit} />
    </div>
  )
}
