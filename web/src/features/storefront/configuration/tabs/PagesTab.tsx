import { Suspense, useState } from 'react'
import { lazyArea } from '../../../../platform/routing/lazyArea.ts'
import { cleanHtml } from '../cleanHtml.ts'
import { orNull } from '../configDocument.ts'
import { Group, SaveButton } from '../formParts.tsx'
import type { StorefrontTabProps } from './storefrontTab.ts'

// The editor is large: it arrives only when this tab is opened.
const RichTextEditor = lazyArea(() => import('../RichTextEditor.tsx'))((module) => module.RichTextEditor)

const Pages = [
  ['privacyPolicy', 'Privacy policy'],
  ['termsOfService', 'Terms of service'],
] as const

type PageKey = (typeof Pages)[number][0]

// An editor with nothing in it hands back an empty paragraph.
const storedHtml = (html: string): string | null => orNull(html.replace(/^<p><\/p>$/, ''))

export function PagesTab({ document, save, saving }: StorefrontTabProps) {
  const [pages, setPages] = useState<Record<PageKey, string>>(() => ({ privacyPolicy: cleanHtml(document.privacyPolicy), termsOfService: cleanHtml(document.termsOfService) }))
  return (
    <div className="sf-tab">
      {Pages.map(([key, label]) => (
        <Group key={key} title={label}>
          <Suspense fallback={<p role="status">Loading the editor…</p>}>
            <RichTextEditor label={label} initial={pages[key]} onChange={(html) => { setPages((current) => ({ ...current, [key]: html })) }} />
          </Suspense>
          <details className="sf-preview" open>
            <summary>{`Preview: ${label}`}</summary>
            <div className="sf-preview__body" data-testid={`${key}-preview`} dangerouslySetInnerHTML={{ __html: cleanHtml(pages[key]) }} />
          </details>
        </Group>
      ))}
      <SaveButton busy={saving} onClick={() => void save({ privacyPolicy: storedHtml(cleanHtml(pages.privacyPolicy)), termsOfService: storedHtml(cleanHtml(pages.termsOfService)) }, 'Pages saved')} />
    </div>
  )
}
